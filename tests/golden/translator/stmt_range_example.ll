; preamble omitted
define i32 @f(i32 %n) {
entry:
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
  %6 = load i32, i32* %1
  %7 = load i32, i32* %3
  %8 = add i32 %6, %7
  store i32 %8, i32* %1
  br label %for.incr.0
for.incr.0:
  %9 = load i32, i32* %3
  %10 = add i32 %9, 1
  store i32 %10, i32* %3
  br label %for.cond.0
for.end.0:
  %11 = load i32, i32* %1
  ret i32 %11
}

