; preamble omitted
define i32 @ends_with_if(i32 %a) {
entry:
  %0 = alloca i32
  store i32 %a, i32* %0
  %1 = load i32, i32* %0
  %2 = icmp ne i32 %1, 0
  br i1 %2, label %if.then.0, label %if.else.0
if.then.0:
  ret i32 1
if.else.0:
  ret i32 2
if.end.0:
  ret i32 0
}

define void @nothing(i32 %a) {
entry:
  %0 = alloca i32
  store i32 %a, i32* %0
  %1 = load i32, i32* %0
  %2 = icmp ne i32 %1, 0
  br i1 %2, label %if.then.1, label %if.end.1
if.then.1:
  ret void
if.end.1:
  ret void
}

define i64 @wide(i64 %a) {
entry:
  %0 = alloca i64
  store i64 %a, i64* %0
  %1 = load i64, i64* %0
  %2 = icmp ne i64 %1, 0
  br i1 %2, label %if.then.2, label %if.end.2
if.then.2:
  %3 = load i64, i64* %0
  ret i64 %3
if.end.2:
  ret i64 0
}

define i8* @pointer(i8* %p) {
entry:
  %0 = alloca i8*
  store i8* %p, i8** %0
  %1 = load i8*, i8** %0
  %2 = icmp ne i8* %1, null
  br i1 %2, label %if.then.3, label %if.end.3
if.then.3:
  %3 = load i8*, i8** %0
  %4 = bitcast i8* %3 to i8*
  ret i8* %4
if.end.3:
  ret i8* null
}

define double @real(double %d) {
entry:
  %0 = alloca double
  store double %d, double* %0
  br label %while.cond.4
while.cond.4:
  %1 = load double, double* %0
  %2 = fcmp une double %1, 0.000000e+00
  br i1 %2, label %while.body.4, label %while.end.4
while.body.4:
  %3 = load double, double* %0
  ret double %3
while.end.4:
  ret double 0.0
}

define i32 @empty() {
entry:
  ret i32 0
}

define i32 @main() {
entry:
  ret i32 0
}

