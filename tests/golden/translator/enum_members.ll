; preamble omitted
define i32 @main() {
entry:
  %0 = alloca i8
  %1 = alloca i64
  %2 = alloca i64
  store i8 6, i8* %0
  store i64 -3, i64* %1
  store i64 1, i64* %2
  %3 = sext i8 5 to i32
  ret i32 %3
}

