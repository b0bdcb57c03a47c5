; preamble omitted
%"0123456789abcdef.list[int]" = type {i8*, i64, i64, i8*, i64, i64}
%"0123456789abcdef.list[str]" = type {i8*, i64, i64, i8*, i64, i64}

define %"0123456789abcdef.list[int]"* @"0123456789abcdef.list[int].__new__"(%"0123456789abcdef.list[int]"* %self, i8* %allocator) {
entry:
  %0 = alloca i8*
  store i8* %allocator, i8** %0
  %1 = sext i32 48 to i64
  %2 = call i8* @malloc(i64 %1)
  %3 = bitcast i8* %2 to %"0123456789abcdef.list[int]"*
  ret %"0123456789abcdef.list[int]"* %3
}

define void @"0123456789abcdef.list[int].__init__"(%"0123456789abcdef.list[int]"* %self, i8* %allocator, i64 %slot) {
entry:
  %0 = alloca i8*
  store i8* %allocator, i8** %0
  %1 = alloca i64
  store i64 %slot, i64* %1
  %2 = getelementptr %"0123456789abcdef.list[int]", %"0123456789abcdef.list[int]"* %self, i32 0, i32 4
  %3 = sext i32 8 to i64
  store i64 %3, i64* %2
  ret void
}

define i32 @"0123456789abcdef.list[int].append"(%"0123456789abcdef.list[int]"* %self, i32 %value) {
entry:
  %0 = alloca i32
  store i32 %value, i32* %0
  ret i32 0
}

define void @"0123456789abcdef.list[int].__before_init__"(%"0123456789abcdef.list[int]"* %self) {
entry:
  store %"0123456789abcdef.list[int]" zeroinitializer, %"0123456789abcdef.list[int]"* %self
  ret void
}

define i32 @"0123456789abcdef.first"(%"0123456789abcdef.list[int]"* %xs) {
entry:
  %0 = alloca %"0123456789abcdef.list[int]"*
  store %"0123456789abcdef.list[int]"* %xs, %"0123456789abcdef.list[int]"** %0
  %1 = load %"0123456789abcdef.list[int]"*, %"0123456789abcdef.list[int]"** %0
  %2 = getelementptr i64, %"0123456789abcdef.list[int]"* %1, i32 0
  %3 = load i8*, i64* %2
  %4 = getelementptr i64, %"0123456789abcdef.list[int]"* %1, i32 4
  %5 = load i64, i64* %4
  %6 = sext i32 0 to i64
  %7 = mul i64 %6, %5
  %8 = getelementptr i8, i8* %3, i64 %7
  %9 = bitcast i8* %8 to i32*
  %10 = load i32, i32* %9
  ret i32 %10
}

define i32 @main() {
entry:
  %0 = alloca i8*
  %1 = bitcast i8* null to i8*
  store i8* %1, i8** %0
  %2 = load i8*, i8** %0
  %3 = alloca %"0123456789abcdef.list[int]"
  %4 = bitcast i8* %2 to i8*
  %5 = call %"0123456789abcdef.list[int]"* @"0123456789abcdef.list[int].__new__"(%"0123456789abcdef.list[int]"* %3, i8* %4)
  call void @"0123456789abcdef.list[int].__before_init__"(%"0123456789abcdef.list[int]"* %5)
  %6 = bitcast i8* %2 to i8*
  call void @"0123456789abcdef.list[int].__init__"(%"0123456789abcdef.list[int]"* %5, i8* %6, i64 0)
  %7 = call i32 @"0123456789abcdef.list[int].append"(%"0123456789abcdef.list[int]"* %5, i32 1)
  %8 = call i32 @"0123456789abcdef.list[int].append"(%"0123456789abcdef.list[int]"* %5, i32 2)
  %9 = alloca %"0123456789abcdef.list[int]"*
  %10 = bitcast %"0123456789abcdef.list[int]"* %5 to %"0123456789abcdef.list[int]"*
  store %"0123456789abcdef.list[int]"* %10, %"0123456789abcdef.list[int]"** %9
  %11 = load i8*, i8** %0
  %12 = alloca %"0123456789abcdef.list[str]"
  %13 = bitcast i8* %11 to i8*
  %14 = call %"0123456789abcdef.list[str]"* @"0123456789abcdef.list[str].__new__"(%"0123456789abcdef.list[str]"* %12, i8* %13)
  call void @"0123456789abcdef.list[str].__before_init__"(%"0123456789abcdef.list[str]"* %14)
  %15 = bitcast i8* %11 to i8*
  call void @"0123456789abcdef.list[str].__init__"(%"0123456789abcdef.list[str]"* %14, i8* %15, i64 0)
  %16 = alloca %"0123456789abcdef.list[str]"*
  %17 = bitcast %"0123456789abcdef.list[str]"* %14 to %"0123456789abcdef.list[str]"*
  store %"0123456789abcdef.list[str]"* %17, %"0123456789abcdef.list[str]"** %16
  %18 = load %"0123456789abcdef.list[int]"*, %"0123456789abcdef.list[int]"** %9
  %19 = bitcast %"0123456789abcdef.list[int]"* %18 to %"0123456789abcdef.list[int]"*
  %20 = call i32 @"0123456789abcdef.first"(%"0123456789abcdef.list[int]"* %19)
  ret i32 %20
}

define %"0123456789abcdef.list[str]"* @"0123456789abcdef.list[str].__new__"(%"0123456789abcdef.list[str]"* %self, i8* %allocator) {
entry:
  %0 = alloca i8*
  store i8* %allocator, i8** %0
  %1 = sext i32 48 to i64
  %2 = call i8* @malloc(i64 %1)
  %3 = bitcast i8* %2 to %"0123456789abcdef.list[str]"*
  ret %"0123456789abcdef.list[str]"* %3
}

define void @"0123456789abcdef.list[str].__init__"(%"0123456789abcdef.list[str]"* %self, i8* %allocator, i64 %slot) {
entry:
  %0 = alloca i8*
  store i8* %allocator, i8** %0
  %1 = alloca i64
  store i64 %slot, i64* %1
  %2 = getelementptr %"0123456789abcdef.list[str]", %"0123456789abcdef.list[str]"* %self, i32 0, i32 4
  %3 = sext i32 8 to i64
  store i64 %3, i64* %2
  ret void
}

define i32 @"0123456789abcdef.list[str].append"(%"0123456789abcdef.list[str]"* %self, i8* %value) {
entry:
  %0 = alloca i8*
  store i8* %value, i8** %0
  ret i32 0
}

define void @"0123456789abcdef.list[str].__before_init__"(%"0123456789abcdef.list[str]"* %self) {
entry:
  store %"0123456789abcdef.list[str]" zeroinitializer, %"0123456789abcdef.list[str]"* %self
  ret void
}

