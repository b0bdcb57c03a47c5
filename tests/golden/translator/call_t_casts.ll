; preamble omitted
define i32 @f(i32 %x, i8* %p, double %d) {
entry:
  %0 = alloca i32
  store i32 %x, i32* %0
  %1 = alloca i8*
  store i8* %p, i8** %1
  %2 = alloca double
  store double %d, double* %2
  %3 = load i32, i32* %0
  %4 = trunc i32 %3 to i8
  %5 = alloca i8
  store i8 %4, i8* %5
  %6 = load i32, i32* %0
  %7 = sext i32 %6 to i64
  %8 = alloca i64
  store i64 %7, i64* %8
  %9 = load i8*, i8** %1
  %10 = bitcast i8* %9 to i32*
  %11 = alloca i32*
  %12 = bitcast i32* %10 to i32*
  store i32* %12, i32** %11
  %13 = load i32, i32* %0
  %14 = inttoptr i32 %13 to i32*
  %15 = alloca i32*
  %16 = bitcast i32* %14 to i32*
  store i32* %16, i32** %15
  %17 = load i32, i32* %0
  %18 = sitofp i32 %17 to double
  %19 = alloca double
  store double %18, double* %19
  %20 = load double, double* %2
  %21 = fptosi double %20 to i32
  %22 = alloca i32
  store i32 %21, i32* %22
  %23 = load double, double* %2
  %24 = fptrunc double %23 to float
  %25 = alloca float
  store float %24, float* %25
  %26 = load float, float* %25
  %27 = fpext float %26 to double
  %28 = alloca double
  store double %27, double* %28
  %29 = load i32, i32* %0
  %30 = inttoptr i32 %29 to i8*
  %31 = alloca i8*
  %32 = bitcast i8* %30 to i8*
  store i8* %32, i8** %31
  %33 = load i8*, i8** %1
  %34 = ptrtoint i8* %33 to i64
  %35 = alloca i64
  store i64 %34, i64* %35
  ret i32 0
}

