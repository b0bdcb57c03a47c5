; preamble omitted
define i32 @f(i32 %a) {
entry:
  %0 = alloca i32
  store i32 %a, i32* %0
  ret i32 0
}

