; preamble omitted
define i64 @f(i8 %a, i64 %b) {
entry:
  %0 = alloca i8
  store i8 %a, i8* %0
  %1 = alloca i64
  store i64 %b, i64* %1
  %2 = load i64, i64* %1
  %3 = load i8, i8* %0
  %4 = sext i8 %3 to i64
  %5 = add i64 %4, %2
  ret i64 %5
}

