; ModuleID = 'main'
target triple = "x86_64-pc-linux-gnu"

@buf = global [16 x i8] zeroinitializer

declare i32 @printf(i8* %fmt, ...)

declare i8* @malloc(i64 %size)

define i32 @main() {
entry:
  %0 = add i32 16, 3
  ret i32 %0
}

