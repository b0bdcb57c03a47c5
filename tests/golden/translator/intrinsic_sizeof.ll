; ModuleID = 'main'
target triple = "x86_64-pc-linux-gnu"

%"Point" = type {i8, i64}

declare i32 @printf(i8* %fmt, ...)

declare i8* @malloc(i64 %size)

define i32 @main() {
entry:
  %0 = alloca i64
  %1 = alloca i64
  %2 = alloca i64
  store i64 1, i64* %0
  store i64 9, i64* %1
  store i64 8, i64* %2
  ret i32 0
}

