; preamble omitted
define i32 @main() {
entry:
  %0 = alloca i32
  store i32 2, i32* %0
  %1 = load i32, i32* %0
  %2 = load i32, i32* %0
  ret i32 %2
}

