; preamble omitted
%"0123456789abcdef.Cell" = type {i64}

define i32 @"0123456789abcdef.Cell.both"(%"0123456789abcdef.Cell"* %self, i32 %c) {
entry:
  %0 = alloca i32
  store i32 %c, i32* %0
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

define i64 @"0123456789abcdef.Cell.wide"(%"0123456789abcdef.Cell"* %self, i32 %c) {
entry:
  %0 = alloca i32
  store i32 %c, i32* %0
  %1 = load i32, i32* %0
  %2 = icmp ne i32 %1, 0
  br i1 %2, label %if.then.1, label %if.end.1
if.then.1:
  %3 = getelementptr %"0123456789abcdef.Cell", %"0123456789abcdef.Cell"* %self, i32 0, i32 0
  %4 = load i64, i64* %3
  ret i64 %4
if.end.1:
  ret i64 0
}

define double @"0123456789abcdef.Cell.ratio"(%"0123456789abcdef.Cell"* %self) {
entry:
  br label %while.cond.2
while.cond.2:
  %0 = getelementptr %"0123456789abcdef.Cell", %"0123456789abcdef.Cell"* %self, i32 0, i32 0
  %1 = load i64, i64* %0
  %2 = icmp ne i64 %1, 0
  br i1 %2, label %while.body.2, label %while.end.2
while.body.2:
  ret double 5.000000e-01
while.end.2:
  ret double 0.0
}

define %"0123456789abcdef.Cell"* @"0123456789abcdef.Cell.__new__"(%"0123456789abcdef.Cell"* %self, i32 %mem) {
entry:
  %0 = alloca i32
  store i32 %mem, i32* %0
  %1 = load i32, i32* %0
  %2 = icmp ne i32 %1, 0
  br i1 %2, label %if.then.3, label %if.end.3
if.then.3:
  %3 = bitcast %"0123456789abcdef.Cell"* %self to %"0123456789abcdef.Cell"*
  ret %"0123456789abcdef.Cell"* %3
if.end.3:
  ret %"0123456789abcdef.Cell"* null
}

define void @"0123456789abcdef.Cell.touch"(%"0123456789abcdef.Cell"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Cell", %"0123456789abcdef.Cell"* %self, i32 0, i32 0
  %1 = sext i32 1 to i64
  store i64 %1, i64* %0
  ret void
}

define void @"0123456789abcdef.Cell.__before_init__"(%"0123456789abcdef.Cell"* %self) {
entry:
  store %"0123456789abcdef.Cell" zeroinitializer, %"0123456789abcdef.Cell"* %self
  ret void
}

