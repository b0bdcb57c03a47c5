; preamble omitted
define i32 @f(i32 %a) {
entry:
  %0 = alloca i32
  store i32 %a, i32* %0
  %1 = load i32, i32* %0
  ret i32 %1
dead.0:
  %2 = load i32, i32* %0
  %3 = add i32 %2, 1
  store i32 %3, i32* %0
  %4 = load i32, i32* %0
  ret i32 %4
}

