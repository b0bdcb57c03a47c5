; preamble omitted
define i32 @f(i32 %n) {
entry:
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
  %7 = load i32, i32* %1
  %8 = load i32, i32* %3
  %9 = add i32 %7, %8
  store i32 %9, i32* %1
  br label %for.incr.0
for.incr.0:
  %10 = load i32, i32* %4
  %11 = add i32 %10, 1
  store i32 %11, i32* %4
  br label %for.cond.0
for.end.0:
  %12 = load i32, i32* %1
  ret i32 %12
}

