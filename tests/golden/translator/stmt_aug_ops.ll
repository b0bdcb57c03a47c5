; preamble omitted
define i32 @f(i32 %x, double %d, i8* %p, i8 %w) {
entry:
  %0 = alloca i32
  store i32 %x, i32* %0
  %1 = alloca double
  store double %d, double* %1
  %2 = alloca i8*
  store i8* %p, i8** %2
  %3 = alloca i8
  store i8 %w, i8* %3
  %4 = load i32, i32* %0
  %5 = add i32 %4, 1
  store i32 %5, i32* %0
  %6 = load i32, i32* %0
  %7 = sub i32 %6, 2
  store i32 %7, i32* %0
  %8 = load i32, i32* %0
  %9 = mul i32 %8, 3
  store i32 %9, i32* %0
  %10 = load i32, i32* %0
  %11 = sdiv i32 %10, 4
  store i32 %11, i32* %0
  %12 = load i32, i32* %0
  %13 = srem i32 %12, 5
  store i32 %13, i32* %0
  %14 = load i32, i32* %0
  %15 = shl i32 %14, 1
  store i32 %15, i32* %0
  %16 = load i32, i32* %0
  %17 = ashr i32 %16, 1
  store i32 %17, i32* %0
  %18 = load i32, i32* %0
  %19 = or i32 %18, 8
  store i32 %19, i32* %0
  %20 = load i32, i32* %0
  %21 = xor i32 %20, 3
  store i32 %21, i32* %0
  %22 = load i32, i32* %0
  %23 = and i32 %22, 15
  store i32 %23, i32* %0
  %24 = load double, double* %1
  %25 = sitofp i32 1 to double
  %26 = fadd double %24, %25
  store double %26, double* %1
  %27 = load double, double* %1
  %28 = load i32, i32* %0
  %29 = sitofp i32 %28 to double
  %30 = fmul double %27, %29
  store double %30, double* %1
  %31 = load i8*, i8** %2
  %32 = ptrtoint i8* %31 to i64
  %33 = sext i32 2 to i64
  %34 = add i64 %32, %33
  %35 = inttoptr i64 %34 to i8*
  %36 = bitcast i8* %35 to i8*
  store i8* %36, i8** %2
  %37 = load i8, i8* %3
  %38 = load i32, i32* %0
  %39 = sext i8 %37 to i32
  %40 = add i32 %39, %38
  %41 = trunc i32 %40 to i8
  store i8 %41, i8* %3
  %42 = load i32, i32* %0
  %43 = load double, double* %1
  %44 = sitofp i32 %42 to double
  %45 = fadd double %44, %43
  %46 = fptosi double %45 to i32
  store i32 %46, i32* %0
  %47 = load i32, i32* %0
  ret i32 %47
}

