; preamble omitted
%"0123456789abcdef.P" = type {i32, i32}
%"0123456789abcdef.C" = type {i32, i32}

define i32 @"0123456789abcdef.f"(i32 %a, i32 %b, i64 %c) {
entry:
  %0 = alloca i32
  store i32 %a, i32* %0
  %1 = alloca i32
  store i32 %b, i32* %1
  %2 = alloca i64
  store i64 %c, i64* %2
  %3 = load i32, i32* %0
  ret i32 %3
}

define i32 @"0123456789abcdef.g"(i32 %a, i32 %b) {
entry:
  %0 = alloca i32
  store i32 %a, i32* %0
  %1 = alloca i32
  store i32 %b, i32* %1
  %2 = load i32, i32* %1
  ret i32 %2
}

define i32 @"0123456789abcdef.one"() {
entry:
  ret i32 1
}

define i32 @"0123456789abcdef.two"() {
entry:
  ret i32 2
}

define i32 @main() {
entry:
  %0 = call i32 @"0123456789abcdef.one"()
  %1 = call i32 @"0123456789abcdef.two"()
  %2 = sext i32 %1 to i64
  %3 = call i32 @"0123456789abcdef.f"(i32 1, i32 %0, i64 %2)
  %4 = alloca i32
  store i32 %3, i32* %4
  %5 = call i32 @"0123456789abcdef.g"(i32 1, i32 0)
  %6 = alloca i32
  store i32 %5, i32* %6
  %7 = alloca %"0123456789abcdef.P"
  store %"0123456789abcdef.P" zeroinitializer, %"0123456789abcdef.P"* %7
  %8 = getelementptr %"0123456789abcdef.P", %"0123456789abcdef.P"* %7, i32 0, i32 1
  store i32 4, i32* %8
  %9 = getelementptr %"0123456789abcdef.P", %"0123456789abcdef.P"* %7, i32 0, i32 0
  store i32 1, i32* %9
  %10 = alloca %"0123456789abcdef.P"*
  %11 = bitcast %"0123456789abcdef.P"* %7 to %"0123456789abcdef.P"*
  store %"0123456789abcdef.P"* %11, %"0123456789abcdef.P"** %10
  %12 = alloca %"0123456789abcdef.P"
  store %"0123456789abcdef.P" zeroinitializer, %"0123456789abcdef.P"* %12
  %13 = getelementptr %"0123456789abcdef.P", %"0123456789abcdef.P"* %12, i32 0, i32 1
  store i32 4, i32* %13
  %14 = getelementptr %"0123456789abcdef.P", %"0123456789abcdef.P"* %12, i32 0, i32 0
  store i32 2, i32* %14
  %15 = getelementptr %"0123456789abcdef.P", %"0123456789abcdef.P"* %12, i32 0, i32 0
  store i32 1, i32* %15
  %16 = alloca %"0123456789abcdef.P"*
  %17 = bitcast %"0123456789abcdef.P"* %12 to %"0123456789abcdef.P"*
  store %"0123456789abcdef.P"* %17, %"0123456789abcdef.P"** %16
  %18 = alloca %"0123456789abcdef.C"
  call void @"0123456789abcdef.C.__before_init__"(%"0123456789abcdef.C"* %18)
  call void @"0123456789abcdef.C.__init__"(%"0123456789abcdef.C"* %18, i32 1)
  %19 = alloca %"0123456789abcdef.C"*
  %20 = bitcast %"0123456789abcdef.C"* %18 to %"0123456789abcdef.C"*
  store %"0123456789abcdef.C"* %20, %"0123456789abcdef.C"** %19
  %21 = load i32, i32* %6
  %22 = load i32, i32* %4
  %23 = add i32 %22, %21
  ret i32 %23
}

define void @"0123456789abcdef.C.__init__"(%"0123456789abcdef.C"* %self, i32 %a) {
entry:
  %0 = alloca i32
  store i32 %a, i32* %0
  %1 = load i32, i32* %0
  %2 = add i32 %1, 100
  %3 = getelementptr %"0123456789abcdef.C", %"0123456789abcdef.C"* %self, i32 0, i32 0
  store i32 %2, i32* %3
  ret void
}

define void @"0123456789abcdef.C.__before_init__"(%"0123456789abcdef.C"* %self) {
entry:
  store %"0123456789abcdef.C" zeroinitializer, %"0123456789abcdef.C"* %self
  %0 = getelementptr %"0123456789abcdef.C", %"0123456789abcdef.C"* %self, i32 0, i32 1
  store i32 9, i32* %0
  ret void
}

