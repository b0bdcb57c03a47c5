; preamble omitted
define i32 @main() {
entry:
  %0 = call i32 @"0123456789abcdef.step"(i32 1)
  ret i32 %0
}

define i32 @"0123456789abcdef.step"(i32 %n) {
entry:
  %0 = alloca i32
  store i32 %n, i32* %0
  %1 = load i32, i32* %0
  %2 = add i32 %1, 1
  ret i32 %2
}

define i32 @"0123456789abcdef.again"() {
entry:
  %0 = call i32 @"0123456789abcdef.step"(i32 2)
  ret i32 %0
}

