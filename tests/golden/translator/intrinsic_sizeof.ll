; preamble omitted
%"Point" = type {i8, i64}

define i32 @main() {
entry:
  %0 = alloca i64
  %1 = alloca i64
  %2 = alloca i64
  store i64 1, i64* %0
  store i64 16, i64* %1
  store i64 8, i64* %2
  ret i32 0
}

