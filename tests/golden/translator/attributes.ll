; ModuleID = 'main'
target triple = "x86_64-pc-linux-gnu"

declare i32 @printf(i8* %fmt, ...)

declare i8* @malloc(i64 %size)

define i32 @fast() alwaysinline readonly {
entry:
  ret i32 1
}

define i32 @plain() {
entry:
  ret i32 2
}

define i32 @repeated() noinline nounwind noinline {
entry:
  ret i32 3
}

define i32 @main() {
entry:
  ret i32 0
}

declare i32 @exit(i32 %code) noreturn nounwind

