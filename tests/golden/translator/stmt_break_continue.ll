; preamble omitted
define i32 @f(i32 %n) {
entry:
  %0 = alloca i32
  store i32 %n, i32* %0
  %1 = alloca i32
  store i32 0, i32* %1
  br label %while.cond.0
while.cond.0:
  %2 = load i32, i32* %0
  %3 = load i32, i32* %1
  %4 = icmp slt i32 %3, %2
  br i1 %4, label %while.body.0, label %while.end.0
while.body.0:
  %5 = load i32, i32* %1
  %6 = add i32 %5, 1
  store i32 %6, i32* %1
  %7 = load i32, i32* %1
  %8 = icmp eq i32 %7, 2
  br i1 %8, label %if.then.1, label %if.end.1
if.then.1:
  br label %while.cond.0
dead.2:
  br label %if.end.1
if.end.1:
  %9 = load i32, i32* %1
  %10 = icmp eq i32 %9, 5
  br i1 %10, label %if.then.3, label %if.end.3
if.then.3:
  br label %while.end.0
dead.4:
  br label %if.end.3
if.end.3:
  br label %while.cond.0
while.end.0:
  %11 = load i32, i32* %1
  ret i32 %11
}

