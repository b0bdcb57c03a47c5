; preamble omitted
define i32 @f(i32 %a) {
entry:
  %0 = alloca i32
  store i32 %a, i32* %0
  %1 = load i32, i32* %0
  %2 = icmp ne i32 %1, 0
  br i1 %2, label %if.then.0, label %if.end.0
if.then.0:
  store i32 1, i32* %0
  br label %if.end.0
if.end.0:
  %3 = load i32, i32* %0
  %4 = icmp ne i32 %3, 0
  br i1 %4, label %if.then.1, label %if.else.1
if.then.1:
  store i32 2, i32* %0
  br label %if.end.1
if.else.1:
  store i32 3, i32* %0
  br label %if.end.1
if.end.1:
  %5 = load i32, i32* %0
  %6 = icmp eq i32 %5, 1
  br i1 %6, label %if.then.2, label %if.else.2
if.then.2:
  store i32 4, i32* %0
  br label %if.end.2
if.else.2:
  %7 = load i32, i32* %0
  %8 = icmp eq i32 %7, 2
  br i1 %8, label %if.then.3, label %if.else.3
if.then.3:
  store i32 5, i32* %0
  br label %if.end.3
if.else.3:
  store i32 6, i32* %0
  br label %if.end.3
if.end.3:
  br label %if.end.2
if.end.2:
  %9 = load i32, i32* %0
  ret i32 %9
}

