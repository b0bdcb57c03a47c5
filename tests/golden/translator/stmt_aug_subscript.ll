; preamble omitted
define i32 @f(i8* %a, i32 %i) {
entry:
  %0 = alloca i8*
  store i8* %a, i8** %0
  %1 = alloca i32
  store i32 %i, i32* %1
  ret i32 0
}

