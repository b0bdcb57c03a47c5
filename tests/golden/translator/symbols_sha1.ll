; preamble omitted
define i32 @"0123456789abcdef.step"(i32 %a) {
entry:
  %0 = alloca i32
  store i32 %a, i32* %0
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @main() {
entry:
  %0 = call i32 @"0123456789abcdef.step"(i32 1)
  ret i32 %0
}

