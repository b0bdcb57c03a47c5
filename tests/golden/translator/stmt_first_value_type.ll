; preamble omitted
define i32 @main() {
entry:
  %0 = alloca i32
  store i32 5, i32* %0
  %1 = trunc i64 7000000000 to i32
  store i32 %1, i32* %0
  %2 = load i32, i32* %0
  ret i32 %2
}

