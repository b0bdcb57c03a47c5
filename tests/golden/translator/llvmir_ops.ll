; preamble omitted
define i32 @main() {
entry:
  %0 = alloca i32
  %1 = alloca i32
  %2 = alloca i32
  %3 = alloca double
  %4 = alloca double
  %5 = alloca i8
  %6 = alloca i64
  store i32 2, i32* %0
  store i32 3, i32* %1
  store i32 0, i32* %2
  store double 1.500000e+00, double* %3
  store double 2.500000e+00, double* %4
  %7 = trunc i32 7 to i8
  store i8 %7, i8* %5
  %8 = sext i32 0 to i64
  store i64 %8, i64* %6
  %9 = load i32, i32* %0
  %10 = load i32, i32* %1
  %11 = add i32 %9, %10
  store i32 %11, i32* %2
  store i32 %11, i32* %2
  %12 = load double, double* %3
  %13 = load double, double* %4
  %14 = fcmp olt double %12, %13
  %15 = alloca i1
  store i1 %14, i1* %15
  %16 = load double, double* %3
  %17 = load double, double* %4
  %18 = fcmp oeq double %16, %17
  %19 = alloca i1
  store i1 %18, i1* %19
  %20 = load i32, i32* %0
  %21 = load i32, i32* %1
  %22 = icmp eq i32 %20, %21
  %23 = alloca i1
  store i1 %22, i1* %23
  %24 = load i8, i8* %5
  %25 = zext i8 %24 to i64
  store i64 %25, i64* %6
  store i64 %25, i64* %6
  %26 = load i8, i8* %5
  %27 = zext i8 %26 to i32
  %28 = alloca i32
  store i32 %27, i32* %28
  %29 = load i32, i32* %1
  store i32 %29, i32* %2
  %30 = load i64, i64* %6
  %31 = load i32, i32* %0
  %32 = sext i32 %31 to i64
  %33 = add i64 %30, %32
  %34 = alloca i64
  store i64 %33, i64* %34
  %35 = load i32, i32* %2
  ret i32 %35
}

