; ModuleID = 'main'
target triple = "x86_64-pc-linux-gnu"

%"Box" = type {i32}

declare i32 @printf(i8* %fmt, ...)

declare i8* @malloc(i64 %size)

define i32 @main() {
entry:
  %0 = alloca %"Box"
  ret i32 0
}

