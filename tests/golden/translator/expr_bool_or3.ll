; preamble omitted
define i32 @f(i32 %a, i32 %b, i32 %c) {
entry:
  %0 = alloca i32
  store i32 %a, i32* %0
  %1 = alloca i32
  store i32 %b, i32* %1
  %2 = alloca i32
  store i32 %c, i32* %2
  %4 = load i32, i32* %0
  %5 = icmp ne i32 %4, 0
  br i1 %5, label %bool.merge.3, label %bool.next.6
bool.next.6:
  %7 = load i32, i32* %1
  %8 = icmp ne i32 %7, 0
  br i1 %8, label %bool.merge.3, label %bool.next.9
bool.next.9:
  %10 = load i32, i32* %2
  %11 = icmp ne i32 %10, 0
  br label %bool.merge.3
bool.merge.3:
  %12 = phi i1 [%5, %entry], [%8, %bool.next.6], [%11, %bool.next.9]
  br i1 %12, label %if.then.0, label %if.end.0
if.then.0:
  ret i32 1
if.end.0:
  ret i32 0
}

