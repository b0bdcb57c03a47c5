; preamble omitted
define i32 @main() {
entry:
  %0 = alloca i32
  store i32 2147483647, i32* %0
  %1 = alloca i64
  store i64 2147483648, i64* %1
  %2 = sub i64 0, 2147483649
  %3 = alloca i64
  store i64 %2, i64* %3
  %4 = alloca i32
  store i32 1, i32* %4
  ret i32 0
}

