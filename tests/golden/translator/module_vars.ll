; ModuleID = 'main'
target triple = "x86_64-pc-linux-gnu"

@x = global i32 3
@y = global i64 7
@counter = global i64 5
@z = global i32 0
@w = global i8 0

declare i32 @printf(i8* %fmt, ...)

declare i8* @malloc(i64 %size)

