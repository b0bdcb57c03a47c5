; preamble omitted
define i32 @f(i32 %a, i32 %b) {
entry:
  %0 = alloca i32
  store i32 %a, i32* %0
  %1 = alloca i32
  store i32 %b, i32* %1
  %2 = load i32, i32* %1
  %3 = load i32, i32* %0
  %4 = load i32, i32* %1
  %5 = load i32, i32* %0
  ret i32 0
}

