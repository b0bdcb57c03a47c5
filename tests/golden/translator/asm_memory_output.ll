; preamble omitted
define i32 @main() {
entry:
  %0 = alloca i32
  %1 = alloca i64
  store i32 0, i32* %0
  %2 = sext i32 0 to i64
  store i64 %2, i64* %1
  %3 = load i32, i32* %0
  %4 = call i64 asm sideeffect inteldialect "mov dword ptr $0, 7\0A\09movsxd $1, dword ptr $2", "=*m,=r,m"(i32* elementtype(i32) %0, i32 %3)
  store i64 %4, i64* %1
  %5 = load i32, i32* %0
  %6 = alloca i32
  store i32 %5, i32* %6
  %7 = load i32, i32* %6
  ret i32 %7
}

