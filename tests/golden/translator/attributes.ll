; preamble omitted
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

