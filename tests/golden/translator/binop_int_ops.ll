; preamble omitted
define i32 @f(i32 %a, i32 %b) {
entry:
  %0 = alloca i32
  store i32 %a, i32* %0
  %1 = alloca i32
  store i32 %b, i32* %1
  %2 = load i32, i32* %1
  %3 = load i32, i32* %0
  %4 = sdiv i32 %3, %2
  %5 = alloca i32
  store i32 %4, i32* %5
  %6 = load i32, i32* %1
  %7 = load i32, i32* %0
  %8 = srem i32 %7, %6
  %9 = alloca i32
  store i32 %8, i32* %9
  %10 = load i32, i32* %0
  %11 = shl i32 %10, 2
  %12 = alloca i32
  store i32 %11, i32* %12
  %13 = load i32, i32* %0
  %14 = ashr i32 %13, 1
  %15 = alloca i32
  store i32 %14, i32* %15
  %16 = load i32, i32* %1
  %17 = load i32, i32* %0
  %18 = or i32 %17, %16
  %19 = alloca i32
  store i32 %18, i32* %19
  %20 = load i32, i32* %1
  %21 = load i32, i32* %0
  %22 = xor i32 %21, %20
  %23 = alloca i32
  store i32 %22, i32* %23
  %24 = load i32, i32* %1
  %25 = load i32, i32* %0
  %26 = and i32 %25, %24
  %27 = alloca i32
  store i32 %26, i32* %27
  %28 = load i32, i32* %1
  %29 = load i32, i32* %0
  %30 = sub i32 %29, %28
  %31 = alloca i32
  store i32 %30, i32* %31
  ret i32 0
}

