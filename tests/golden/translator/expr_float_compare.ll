; preamble omitted
define i32 @f(double %a, float %b, i32 %n) {
entry:
  %0 = alloca double
  store double %a, double* %0
  %1 = alloca float
  store float %b, float* %1
  %2 = alloca i32
  store i32 %n, i32* %2
  %3 = load float, float* %1
  %4 = load double, double* %0
  %5 = fpext float %3 to double
  %6 = fcmp olt double %4, %5
  %7 = alloca i1
  store i1 %6, i1* %7
  %8 = load i32, i32* %2
  %9 = load double, double* %0
  %10 = sitofp i32 %8 to double
  %11 = fcmp oeq double %9, %10
  %12 = alloca i1
  store i1 %11, i1* %12
  %13 = load double, double* %0
  %14 = fcmp une double %13, 5.000000e-01
  %15 = alloca i1
  store i1 %14, i1* %15
  %16 = load float, float* %1
  %17 = fpext float %16 to double
  %18 = fcmp oge double %17, 1.000000e+00
  %19 = alloca i1
  store i1 %18, i1* %19
  %20 = load float, float* %1
  %21 = fneg float %20
  %22 = alloca float
  store float %21, float* %22
  %23 = load double, double* %0
  %24 = fcmp oeq double %23, 0.000000e+00
  %25 = alloca i1
  store i1 %24, i1* %25
  ret i32 0
}

