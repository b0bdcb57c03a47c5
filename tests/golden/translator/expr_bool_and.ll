; preamble omitted
define i32 @f(i32 %a, i32 %b) {
entry:
  %slot.0 = alloca i1
  %0 = alloca i32
  store i32 %a, i32* %0
  %1 = alloca i32
  store i32 %b, i32* %1
  %3 = load i32, i32* %0
  %4 = icmp ne i32 %3, 0
  br i1 %4, label %bool.next.5, label %bool.merge.2
bool.next.5:
  %6 = load i32, i32* %1
  %7 = icmp ne i32 %6, 0
  br label %bool.merge.2
bool.merge.2:
  %8 = phi i1 [%4, %entry], [%7, %bool.next.5]
  store i1 %8, i1* %slot.0
  ret i32 0
}

