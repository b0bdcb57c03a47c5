; preamble omitted
define i32 @widest(i64 %a, i32 %b) {
entry:
  %0 = alloca i64
  store i64 %a, i64* %0
  %1 = alloca i32
  store i32 %b, i32* %1
  %2 = load i32, i32* %1
  %3 = icmp ne i32 %2, 0
  br i1 %3, label %if.then.0, label %if.end.0
if.then.0:
  %4 = load i32, i32* %1
  ret i32 %4
if.end.0:
  %5 = load i64, i64* %0
  %6 = trunc i64 %5 to i32
  ret i32 %6
}

define i32 @main() {
entry:
  ret i32 0
}

