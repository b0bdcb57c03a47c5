; ModuleID = 'main'
target triple = "x86_64-pc-linux-gnu"

@counter = global i64 5
@x = global i32 3

declare i32 @printf(i8* %fmt, ...)

declare i8* @malloc(i64 %size)

define i32 @bump(i32 %n) {
entry:
  %0 = alloca i32
  store i32 %n, i32* %0
  %1 = alloca i32
  %2 = load i32, i32* %0
  %3 = load i64, i64* @counter
  %4 = sext i32 %2 to i64
  %5 = add i64 %3, %4
  store i64 %5, i64* @counter
  %6 = load i64, i64* @counter
  %7 = sext i32 1 to i64
  %8 = add i64 %6, %7
  store i64 %8, i64* @counter
  store i32 9, i32* @x
  %9 = load i32, i32* @x
  ret i32 %9
}

