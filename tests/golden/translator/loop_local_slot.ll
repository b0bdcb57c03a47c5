; preamble omitted
define i32 @main() {
entry:
  %slot.0 = alloca i32
  %0 = alloca i32
  store i32 0, i32* %0
  %1 = alloca i32
  store i32 0, i32* %1
  br label %while.cond.0
while.cond.0:
  %2 = load i32, i32* %1
  %3 = icmp slt i32 %2, 10
  br i1 %3, label %while.body.0, label %while.end.0
while.body.0:
  %4 = load i32, i32* %1
  %5 = mul i32 %4, 2
  store i32 %5, i32* %slot.0
  %6 = load i32, i32* %slot.0
  %7 = load i32, i32* %0
  %8 = add i32 %7, %6
  store i32 %8, i32* %0
  %9 = load i32, i32* %1
  %10 = add i32 %9, 1
  store i32 %10, i32* %1
  br label %while.cond.0
while.end.0:
  %11 = load i32, i32* %0
  ret i32 %11
}

