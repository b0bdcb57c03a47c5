; preamble omitted
define i32 @main() {
entry:
  %0 = alloca i64
  %1 = alloca i64
  %2 = sext i32 0 to i64
  store i64 %2, i64* %0
  %3 = sext i32 3 to i64
  store i64 %3, i64* %1
  call void asm sideeffect inteldialect "cli", ""()
  %4 = load i64, i64* %1
  %5 = call i64 asm sideeffect inteldialect "mov $0, $1", "=r,r,~{cc}"(i64 %4)
  store i64 %5, i64* %0
  %6 = load i64, i64* %1
  %7 = call i64 asm sideeffect inteldialect "mov $0, $1", "=r,{ax}m,~{memory}"(i64 %6)
  store i64 %7, i64* %0
  %8 = load i64, i64* %1
  %9 = call i64 asm sideeffect inteldialect "add $0, $1", "={ax},{di},~{cc},~{r8}"(i64 %8)
  store i64 %9, i64* %0
  %10 = call i64 asm sideeffect inteldialect "mov $0, 1", "={dx},~{rcx}"()
  store i64 %10, i64* %0
  ret i32 0
}

