; preamble omitted
@.str.0 = unnamed_addr constant [24 x i8] c"%d %d %lld %f %f %s %d\0A\00"
@.str.1 = unnamed_addr constant [7 x i8] c"plain\0A\00"

define i32 @f(i8 %b, i16 %s, i64 %w, float %fl, double %d, i8* %p) {
entry:
  %0 = alloca i8
  store i8 %b, i8* %0
  %1 = alloca i16
  store i16 %s, i16* %1
  %2 = alloca i64
  store i64 %w, i64* %2
  %3 = alloca float
  store float %fl, float* %3
  %4 = alloca double
  store double %d, double* %4
  %5 = alloca i8*
  store i8* %p, i8** %5
  %6 = bitcast [24 x i8]* @.str.0 to i8*
  %7 = load i8, i8* %0
  %8 = sext i8 %7 to i32
  %9 = load i16, i16* %1
  %10 = sext i16 %9 to i32
  %11 = load i64, i64* %2
  %12 = load float, float* %3
  %13 = fpext float %12 to double
  %14 = load double, double* %4
  %15 = load i8*, i8** %5
  %16 = icmp slt i32 1, 2
  %17 = zext i1 %16 to i32
  %18 = call i32 (i8*, ...) @printf(i8* %6, i32 %8, i32 %10, i64 %11, double %13, double %14, i8* %15, i32 %17)
  %19 = bitcast [7 x i8]* @.str.1 to i8*
  %20 = call i32 (i8*, ...) @printf(i8* %19)
  ret i32 0
}

