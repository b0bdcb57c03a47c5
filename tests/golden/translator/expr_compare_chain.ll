; preamble omitted
define i32 @f(i32 %a, i32 %b, i32 %c) {
entry:
  %0 = alloca i32
  store i32 %a, i32* %0
  %1 = alloca i32
  store i32 %b, i32* %1
  %2 = alloca i32
  store i32 %c, i32* %2
  %4 = load i32, i32* %1
  %5 = load i32, i32* %0
  %6 = icmp slt i32 %5, %4
  br i1 %6, label %bool.next.7, label %bool.merge.3
bool.next.7:
  %8 = load i32, i32* %2
  %9 = load i32, i32* %1
  %10 = icmp slt i32 %9, %8
  br label %bool.merge.3
bool.merge.3:
  %11 = phi i1 [%6, %entry], [%10, %bool.next.7]
  %12 = zext i1 %11 to i32
  ret i32 %12
}

