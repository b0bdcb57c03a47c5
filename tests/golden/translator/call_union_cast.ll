; preamble omitted
define i32 @f(i32 %x) {
entry:
  %0 = alloca i32
  store i32 %x, i32* %0
  %1 = load i32, i32* %0
  %2 = inttoptr i32 %1 to i32*
  %3 = alloca i32*
  %4 = bitcast i32* %2 to i32*
  store i32* %4, i32** %3
  ret i32 0
}

