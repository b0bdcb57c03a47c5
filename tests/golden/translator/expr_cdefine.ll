; ModuleID = 'main'
target triple = "x86_64-pc-linux-gnu"

declare i32 @printf(i8* %fmt, ...)

declare i8* @malloc(i64 %size)

define i32 @f() {
entry:
  %0 = alloca [16 x i32]
  %1 = add i32 16, 3
  ret i32 %1
}

