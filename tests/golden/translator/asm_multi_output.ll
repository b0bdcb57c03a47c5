; preamble omitted
define i32 @main() {
entry:
  %0 = alloca i32
  %1 = alloca i64
  store i32 0, i32* %0
  %2 = sext i32 0 to i64
  store i64 %2, i64* %1
  %3 = call {i32, i64} asm sideeffect inteldialect "mov $0, 1\0A\09mov $1, 2", "=r,={bx}"()
  %4 = extractvalue {i32, i64} %3, 0
  store i32 %4, i32* %0
  %5 = extractvalue {i32, i64} %3, 1
  store i64 %5, i64* %1
  %6 = load i32, i32* %0
  ret i32 %6
}

