; preamble omitted
define i32 @main() {
entry:
  %0 = call i32 @"0123456789abcdef.later"(i32 2)
  ret i32 %0
}

define i32 @"0123456789abcdef.later"(i32 %x) {
entry:
  %0 = alloca i32
  store i32 %x, i32* %0
  %1 = load i32, i32* %0
  ret i32 %1
}

