; preamble omitted
define i32 @f(i64 %x, i32 %y) {
entry:
  %0 = alloca i64
  store i64 %x, i64* %0
  %1 = alloca i32
  store i32 %y, i32* %1
  %2 = load i32, i32* %1
  %3 = icmp eq i32 %2, 0
  %4 = alloca i1
  store i1 %3, i1* %4
  %5 = load i64, i64* %0
  %6 = sub i64 0, %5
  %7 = alloca i64
  store i64 %6, i64* %7
  %8 = load i32, i32* %1
  %9 = xor i32 %8, -1
  %10 = alloca i32
  store i32 %9, i32* %10
  %11 = load i32, i32* %1
  %12 = alloca i32
  store i32 %11, i32* %12
  ret i32 0
}

