; preamble omitted
@.str.0123456789abcdef.0 = unnamed_addr constant [3 x i8] c"x\0A\00"

define i32 @main() {
entry:
  %0 = bitcast [3 x i8]* @.str.0123456789abcdef.0 to i8*
  %1 = call i32 (i8*, ...) @printf(i8* %0)
  ret i32 0
}

