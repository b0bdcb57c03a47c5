; preamble omitted
define i32 @f(i64 %n) {
entry:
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
  %8 = alloca i32
  %9 = alloca i32
  store i32 5, i32* %9
  br label %for.cond.1
for.cond.1:
  %10 = load i32, i32* %9
  %11 = icmp slt i32 %10, 0
  br i1 %11, label %for.body.1, label %for.end.1
for.body.1:
  store i32 %10, i32* %8
  br label %for.incr.1
for.incr.1:
  %12 = load i32, i32* %9
  %13 = add i32 %12, %7
  store i32 %13, i32* %9
  br label %for.cond.1
for.end.1:
  %14 = load i64, i64* %0
  %15 = sext i32 0 to i64
  %16 = sext i32 1 to i64
  %17 = alloca i64
  %18 = alloca i64
  store i64 %15, i64* %18
  br label %for.cond.2
for.cond.2:
  %19 = load i64, i64* %18
  %20 = icmp slt i64 %19, %14
  br i1 %20, label %for.body.2, label %for.end.2
for.body.2:
  store i64 %19, i64* %17
  br label %for.incr.2
for.incr.2:
  %21 = load i64, i64* %18
  %22 = add i64 %21, %16
  store i64 %22, i64* %18
  br label %for.cond.2
for.end.2:
  ret i32 0
}

