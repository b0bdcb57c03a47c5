; preamble omitted
define i32 @f(float %x) {
entry:
  %0 = alloca float
  store float %x, float* %0
  %1 = sitofp i32 1 to double
  %2 = fadd double %1, 2.500000e+00
  %3 = alloca double
  store double %2, double* %3
  %4 = load float, float* %0
  %5 = sitofp i32 1 to float
  %6 = fadd float %4, %5
  %7 = alloca float
  store float %6, float* %7
  %8 = load float, float* %0
  %9 = load float, float* %0
  %10 = fmul float %9, %8
  %11 = alloca float
  store float %10, float* %11
  %12 = frem double 7.000000e+00, 2.000000e+00
  %13 = alloca double
  store double %12, double* %13
  ret i32 0
}

