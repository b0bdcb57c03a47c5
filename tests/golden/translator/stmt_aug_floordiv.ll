; preamble omitted
define i32 @f(i32 %x) {
entry:
  %0 = alloca i32
  store i32 %x, i32* %0
  %1 = load i32, i32* %0
  %2 = sdiv i32 %1, 2
  %3 = srem i32 %1, 2
  %4 = icmp ne i32 %3, 0
  %5 = xor i32 %3, 2
  %6 = icmp slt i32 %5, 0
  %7 = and i1 %4, %6
  %8 = zext i1 %7 to i32
  %9 = sub i32 %2, %8
  store i32 %9, i32* %0
  %10 = load i32, i32* %0
  ret i32 %10
}

