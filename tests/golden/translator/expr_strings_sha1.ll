; ModuleID = 'main'
target triple = "x86_64-pc-linux-gnu"

@.str.0123456789abcdef.0 = unnamed_addr constant [3 x i8] c"x\0A\00"

declare i32 @printf(i8* %fmt, ...)

declare i8* @malloc(i64 %size)

define i32 @main() {
entry:
  %0 = bitcast [3 x i8]* @.str.0123456789abcdef.0 to i8*
  %1 = call i32 (i8*, ...) @printf(i8* %0)
  ret i32 0
}

