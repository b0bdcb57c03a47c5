; preamble omitted
define i32 @f(i32 %x) {
entry:
  %0 = alloca i32
  store i32 %x, i32* %0
  %1 = load i32, i32* %0
  %2 = load i32, i32* %0
  ret i32 %2
}

