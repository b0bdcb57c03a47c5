; preamble omitted
define i64 @f(i64 %x, i64 %y) {
entry:
  %0 = alloca i64
  store i64 %x, i64* %0
  %1 = alloca i64
  store i64 %y, i64* %1
  %2 = load i64, i64* %1
  %3 = load i64, i64* %0
  %4 = sext i32 2 to i64
  %5 = mul i64 %3, %4
  %6 = add i64 %5, %2
  ret i64 %6
}

