; preamble omitted
@buf = global [16 x i8] zeroinitializer

define i32 @main() {
entry:
  %0 = add i32 16, 3
  ret i32 %0
}

