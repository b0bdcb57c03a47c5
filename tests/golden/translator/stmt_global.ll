; preamble omitted
@counter = global i64 5
@x = global i32 3

define i32 @bump(i32 %n) {
entry:
  %0 = alloca i32
  store i32 %n, i32* %0
  %1 = load i32, i32* %0
  %2 = load i64, i64* @counter
  %3 = sext i32 %1 to i64
  %4 = add i64 %2, %3
  store i64 %4, i64* @counter
  %5 = load i64, i64* @counter
  %6 = sext i32 1 to i64
  %7 = add i64 %5, %6
  store i64 %7, i64* @counter
  store i32 9, i32* @x
  %8 = load i32, i32* @x
  ret i32 %8
}

