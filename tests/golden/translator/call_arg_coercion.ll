; preamble omitted
define i32 @takes(i64 %a, double %b, i8 %c, i32 %d) {
entry:
  %0 = alloca i64
  store i64 %a, i64* %0
  %1 = alloca double
  store double %b, double* %1
  %2 = alloca i8
  store i8 %c, i8* %2
  %3 = alloca i32
  store i32 %d, i32* %3
  ret i32 0
}

define i32 @main() {
entry:
  %0 = sub i32 0, 1
  %1 = icmp slt i32 1, 2
  %2 = sext i32 %0 to i64
  %3 = sitofp i32 2 to double
  %4 = trunc i32 300 to i8
  %5 = zext i1 %1 to i32
  %6 = call i32 @takes(i64 %2, double %3, i8 %4, i32 %5)
  %7 = sext i32 1 to i64
  %8 = call i32 @takes(i64 %7, double 0.0, i8 0, i32 0)
  %9 = sext i32 16 to i64
  %10 = call i8* @malloc(i64 %9)
  %11 = alloca i8*
  %12 = bitcast i8* %10 to i8*
  store i8* %12, i8** %11
  ret i32 0
}

