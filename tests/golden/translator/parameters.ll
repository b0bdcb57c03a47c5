; preamble omitted
define i32 @f() {
entry:
  ret i32 0
}

define i32 @g(i32 %a, i64 %b, i8* %c, i32 %d) {
entry:
  %0 = alloca i32
  store i32 %a, i32* %0
  %1 = alloca i64
  store i64 %b, i64* %1
  %2 = alloca i8*
  store i8* %c, i8** %2
  %3 = alloca i32
  store i32 %d, i32* %3
  %4 = load i32, i32* %0
  ret i32 %4
}

define i32 @h(i32 %entry.param) {
entry:
  %0 = alloca i32
  store i32 %entry.param, i32* %0
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @main() {
entry:
  %0 = call i32 @h(i32 1)
  ret i32 %0
}

