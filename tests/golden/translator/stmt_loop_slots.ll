; preamble omitted
define i32 @f(i32 %n) {
entry:
  %slot.0 = alloca i32
  %slot.1 = alloca i32
  %slot.2 = alloca i32
  %slot.3 = alloca i32
  %0 = alloca i32
  store i32 %n, i32* %0
  %1 = alloca i32
  store i32 0, i32* %1
  %2 = load i32, i32* %0
  %3 = alloca i32
  %4 = alloca i32
  store i32 0, i32* %4
  br label %for.cond.0
for.cond.0:
  %5 = load i32, i32* %4
  %6 = icmp slt i32 %5, %2
  br i1 %6, label %for.body.0, label %for.end.0
for.body.0:
  store i32 %5, i32* %3
  %7 = load i32, i32* %3
  %8 = load i32, i32* %3
  %9 = mul i32 %8, %7
  store i32 %9, i32* %slot.0
  store i32 0, i32* %slot.2
  br label %for.cond.1
for.cond.1:
  %10 = load i32, i32* %slot.2
  %11 = icmp slt i32 %10, 3
  br i1 %11, label %for.body.1, label %for.end.1
for.body.1:
  store i32 %10, i32* %slot.1
  %12 = load i32, i32* %1
  %13 = load i32, i32* %slot.1
  %14 = load i32, i32* %slot.0
  %15 = add i32 %14, %13
  %16 = add i32 %12, %15
  store i32 %16, i32* %1
  br label %for.incr.1
for.incr.1:
  %17 = load i32, i32* %slot.2
  %18 = add i32 %17, 1
  store i32 %18, i32* %slot.2
  br label %for.cond.1
for.end.1:
  br label %for.incr.0
for.incr.0:
  %19 = load i32, i32* %4
  %20 = add i32 %19, 1
  store i32 %20, i32* %4
  br label %for.cond.0
for.end.0:
  br label %while.cond.2
while.cond.2:
  %21 = load i32, i32* %0
  %22 = icmp sgt i32 %21, 0
  br i1 %22, label %while.body.2, label %while.end.2
while.body.2:
  store i32 1, i32* %slot.3
  %23 = load i32, i32* %0
  %24 = load i32, i32* %slot.3
  %25 = sub i32 %23, %24
  store i32 %25, i32* %0
  br label %while.cond.2
while.end.2:
  %26 = load i32, i32* %1
  ret i32 %26
}

