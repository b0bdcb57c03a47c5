; ModuleID = 'main'
target triple = "x86_64-pc-linux-gnu"

declare i32 @printf(i8* %fmt, ...)

declare i8* @malloc(i64 %size)

define i32 @f(i32 %a) {
entry:
  %0 = alloca i32
  store i32 %a, i32* %0
  ret i32 0
}

