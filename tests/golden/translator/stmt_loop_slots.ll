; preamble omitted
define i32 @f(i32 %n) {
entry:
  %slot.0 = alloca i32
  %slot.1 = alloca i32
  %slot.2 = alloca i32
  %0 = alloca i32
  store i32 %n, i32* %0
  %1 = alloca i32
  store i32 0, i32* %1
  %2 = load i32, i32* %0
  %3 = alloca i32
  store i32 0, i32* %3
  br label %for.cond.0
for.cond.0:
  %4 = load i32, i32* %3
  %5 = icmp slt i32 %4, %2
  br i1 %5, label %for.body.0, label %for.end.0
for.body.0:
  %6 = load i32, i32* %3
  %7 = load i32, i32* %3
  %8 = mul i32 %7, %6
  store i32 %8, i32* %slot.0
  store i32 0, i32* %slot.1
  br label %for.cond.1
for.cond.1:
  %9 = load i32, i32* %slot.1
  %10 = icmp slt i32 %9, 3
  br i1 %10, label %for.body.1, label %for.end.1
for.body.1:
  %11 = load i32, i32* %1
  %12 = load i32, i32* %slot.1
  %13 = load i32, i32* %slot.0
  %14 = add i32 %13, %12
  %15 = add i32 %11, %14
  store i32 %15, i32* %1
  br label %for.incr.1
for.incr.1:
  %16 = load i32, i32* %slot.1
  %17 = add i32 %16, 1
  store i32 %17, i32* %slot.1
  br label %for.cond.1
for.end.1:
  br label %for.incr.0
for.incr.0:
  %18 = load i32, i32* %3
  %19 = add i32 %18, 1
  store i32 %19, i32* %3
  br label %for.cond.0
for.end.0:
  br label %while.cond.2
while.cond.2:
  %20 = load i32, i32* %0
  %21 = icmp sgt i32 %20, 0
  br i1 %21, label %while.body.2, label %while.end.2
while.body.2:
  store i32 1, i32* %slot.2
  %22 = load i32, i32* %0
  %23 = load i32, i32* %slot.2
  %24 = sub i32 %22, %23
  store i32 %24, i32* %0
  br label %while.cond.2
while.end.2:
  %25 = load i32, i32* %1
  ret i32 %25
}

