; preamble omitted
define i32 @f(i32 %a, i32 %b) {
entry:
  %slot.0 = alloca i32
  %0 = alloca i32
  store i32 %a, i32* %0
  %1 = alloca i32
  store i32 %b, i32* %1
  %2 = load i32, i32* %1
  %3 = load i32, i32* %0
  %4 = sdiv i32 %3, %2
  %5 = srem i32 %3, %2
  %6 = icmp ne i32 %5, 0
  %7 = xor i32 %5, %2
  %8 = icmp slt i32 %7, 0
  %9 = and i1 %6, %8
  %10 = zext i1 %9 to i32
  %11 = sub i32 %4, %10
  %12 = alloca i32
  store i32 %11, i32* %12
  %13 = load i32, i32* %1
  %14 = load i32, i32* %0
  %15 = alloca i32
  %16 = alloca i32
  %17 = alloca i32
  store i32 1, i32* %15
  store i32 %14, i32* %16
  store i32 %13, i32* %17
  br label %pow.cond.0
pow.cond.0:
  %18 = load i32, i32* %17
  %19 = icmp sgt i32 %18, 0
  br i1 %19, label %pow.body.0, label %pow.end.0
pow.body.0:
  %20 = and i32 %18, 1
  %21 = icmp ne i32 %20, 0
  %22 = load i32, i32* %15
  %23 = load i32, i32* %16
  %24 = mul i32 %22, %23
  %25 = select i1 %21, i32 %24, i32 %22
  store i32 %25, i32* %15
  %26 = mul i32 %23, %23
  store i32 %26, i32* %16
  %27 = lshr i32 %18, 1
  store i32 %27, i32* %17
  br label %pow.cond.0
pow.end.0:
  %28 = load i32, i32* %15
  %29 = and i32 %13, 1
  %30 = icmp ne i32 %29, 0
  %31 = select i1 %30, i32 -1, i32 1
  %32 = icmp eq i32 %14, -1
  %33 = select i1 %32, i32 %31, i32 0
  %34 = icmp eq i32 %14, 1
  %35 = select i1 %34, i32 1, i32 %33
  %36 = icmp slt i32 %13, 0
  %37 = select i1 %36, i32 %35, i32 %28
  store i32 %37, i32* %slot.0
  ret i32 0
}

