; preamble omitted
define i32 @f(i32 %a) {
entry:
  %slot.0 = alloca i64
  %0 = alloca i32
  store i32 %a, i32* %0
  %1 = alloca i64
  %2 = load i32, i32* %0
  %3 = add i32 %2, 1
  store i32 %3, i32* %0
  %4 = load i32, i32* %0
  %5 = icmp sgt i32 %4, 0
  br i1 %5, label %if.then.0, label %if.end.0
if.then.0:
  %6 = sext i32 1 to i64
  store i64 %6, i64* %slot.0
  br label %if.end.0
if.end.0:
  ret i32 0
}

