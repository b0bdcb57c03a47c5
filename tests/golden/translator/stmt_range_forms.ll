; preamble omitted
define i32 @f(i64 %n) {
entry:
  %0 = alloca i64
  store i64 %n, i64* %0
  %1 = alloca i32
  store i32 2, i32* %1
  br label %for.cond.0
for.cond.0:
  %2 = load i32, i32* %1
  %3 = icmp slt i32 %2, 10
  br i1 %3, label %for.body.0, label %for.end.0
for.body.0:
  br label %for.incr.0
for.incr.0:
  %4 = load i32, i32* %1
  %5 = add i32 %4, 3
  store i32 %5, i32* %1
  br label %for.cond.0
for.end.0:
  %6 = sub i32 0, 1
  %7 = alloca i32
  store i32 5, i32* %7
  br label %for.cond.1
for.cond.1:
  %8 = load i32, i32* %7
  %9 = icmp slt i32 %8, 0
  br i1 %9, label %for.body.1, label %for.end.1
for.body.1:
  br label %for.incr.1
for.incr.1:
  %10 = load i32, i32* %7
  %11 = add i32 %10, %6
  store i32 %11, i32* %7
  br label %for.cond.1
for.end.1:
  %12 = load i64, i64* %0
  %13 = alloca i32
  store i32 0, i32* %13
  br label %for.cond.2
for.cond.2:
  %14 = load i32, i32* %13
  %15 = sext i32 %14 to i64
  %16 = icmp slt i64 %15, %12
  br i1 %16, label %for.body.2, label %for.end.2
for.body.2:
  br label %for.incr.2
for.incr.2:
  %17 = load i32, i32* %13
  %18 = add i32 %17, 1
  store i32 %18, i32* %13
  br label %for.cond.2
for.end.2:
  ret i32 0
}

