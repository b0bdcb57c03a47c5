; preamble omitted
define i32 @f(i32 %a, i32 %b) {
entry:
  %0 = alloca i32
  store i32 %a, i32* %0
  %1 = alloca i32
  store i32 %b, i32* %1
  %2 = alloca i32
  %3 = load i32, i32* %1
  %4 = load i32, i32* %0
  %5 = icmp slt i32 %4, %3
  %6 = zext i1 %5 to i32
  store i32 %6, i32* %2
  %7 = load i32, i32* %1
  %8 = load i32, i32* %0
  %9 = icmp slt i32 %8, %7
  %10 = zext i1 %9 to i32
  ret i32 %10
}

