; ModuleID = 'main'
target triple = "x86_64-pc-linux-gnu"

declare i32 @printf(i8* %fmt, ...)

declare i8* @malloc(i64 %size)

