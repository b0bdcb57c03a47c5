; preamble omitted
define i32 @f() {
entry:
  %0 = alloca [16 x i32]
  %1 = add i32 16, 3
  ret i32 %1
}

