; preamble omitted
define i32 @f(i64 %n) {
entry:
  %slot.0 = alloca i32
  %slot.1 = alloca i32
  %slot.2 = alloca i64
  %slot.3 = alloca i64
  %0 = alloca i64
  store i64 %n, i64* %0
  %1 = alloca i32
  %2 = alloca i32
  store i32 2, i32* %2
  br label %for.cond.0
for.cond.0:
  %3 = load i32, i32* %2
  %4 = icmp slt i32 %3, 10
  br i1 %4, label %for.body.0, label %for.end.0
for.body.0:
  store i32 %3, i32* %1
  br label %for.incr.0
for.incr.0:
  %5 = load i32, i32* %2
  %6 = add i32 %5, 3
  store i32 %6, i32* %2
  br label %for.cond.0
for.end.0:
  %7 = sub i32 0, 1
  store i32 5, i32* %slot.1
  br label %for.cond.1
for.cond.1:
  %8 = load i32, i32* %slot.1
  %9 = icmp sgt i32 %8, 0
  br i1 %9, label %for.body.1, label %for.end.1
for.body.1:
  store i32 %8, i32* %slot.0
  br label %for.incr.1
for.incr.1:
  %10 = load i32, i32* %slot.1
  %11 = add i32 %10, %7
  store i32 %11, i32* %slot.1
  br label %for.cond.1
for.end.1:
  %12 = load i64, i64* %0
  %13 = sext i32 0 to i64
  %14 = sext i32 1 to i64
  store i64 %13, i64* %slot.3
  br label %for.cond.2
for.cond.2:
  %15 = load i64, i64* %slot.3
  %16 = icmp slt i64 %15, %12
  br i1 %16, label %for.body.2, label %for.end.2
for.body.2:
  store i64 %15, i64* %slot.2
  br label %for.incr.2
for.incr.2:
  %17 = load i64, i64* %slot.3
  %18 = add i64 %17, %14
  store i64 %18, i64* %slot.3
  br label %for.cond.2
for.end.2:
  ret i32 0
}

