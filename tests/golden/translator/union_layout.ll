; preamble omitted
%"0123456789abcdef.Pair" = type {i64, i64}
%"0123456789abcdef.Mixed" = type {[2 x i64]}

define i32 @main() {
entry:
  %0 = alloca %"0123456789abcdef.Mixed"
  %1 = bitcast %"0123456789abcdef.Mixed"* %0 to double*
  store double 2.500000e+00, double* %1
  %2 = bitcast %"0123456789abcdef.Mixed"* %0 to i8*
  %3 = trunc i32 1 to i8
  store i8 %3, i8* %2
  %4 = bitcast %"0123456789abcdef.Mixed"* %0 to i8*
  %5 = load i8, i8* %4
  %6 = sext i8 %5 to i32
  ret i32 %6
}

