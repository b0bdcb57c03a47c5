; ModuleID = 'main'
target triple = "x86_64-pc-linux-gnu"

%"Node[T]" = type {i32, i8*}

declare i32 @printf(i8* %fmt, ...)

declare i8* @malloc(i64 %size)

define i32 @main() {
entry:
  %0 = alloca %"Node[T]"
  ret i32 0
}

