; preamble omitted
%"0123456789abcdef.Orphan" = type {i8*, i32}
%"0123456789abcdef.Marked" = type {i8*, i32}

@"0123456789abcdef.Orphan.vtable" = internal constant {i8*} { i8* bitcast (i32 (%"0123456789abcdef.Orphan"*)* @"0123456789abcdef.Orphan.get" to i8*) }
@"0123456789abcdef.Marked.vtable" = internal constant {i8*} { i8* bitcast (i32 (%"0123456789abcdef.Marked"*)* @"0123456789abcdef.Marked.get" to i8*) }

define i32 @main() {
entry:
  %0 = alloca %"0123456789abcdef.Orphan"
  call void @"0123456789abcdef.Orphan.__before_init__"(%"0123456789abcdef.Orphan"* %0)
  %1 = getelementptr %"0123456789abcdef.Orphan", %"0123456789abcdef.Orphan"* %0, i32 0, i32 1
  store i32 2, i32* %1
  %2 = alloca %"0123456789abcdef.Orphan"*
  %3 = bitcast %"0123456789abcdef.Orphan"* %0 to %"0123456789abcdef.Orphan"*
  store %"0123456789abcdef.Orphan"* %3, %"0123456789abcdef.Orphan"** %2
  %4 = alloca %"0123456789abcdef.Marked"
  call void @"0123456789abcdef.Marked.__before_init__"(%"0123456789abcdef.Marked"* %4)
  %5 = getelementptr %"0123456789abcdef.Marked", %"0123456789abcdef.Marked"* %4, i32 0, i32 1
  store i32 3, i32* %5
  %6 = alloca %"0123456789abcdef.Marked"*
  %7 = bitcast %"0123456789abcdef.Marked"* %4 to %"0123456789abcdef.Marked"*
  store %"0123456789abcdef.Marked"* %7, %"0123456789abcdef.Marked"** %6
  %8 = load %"0123456789abcdef.Marked"*, %"0123456789abcdef.Marked"** %6
  %9 = bitcast %"0123456789abcdef.Marked"* %8 to i8**
  %10 = load i8*, i8** %9
  %11 = bitcast i8* %10 to {i8*}*
  %12 = getelementptr {i8*}, {i8*}* %11, i32 0, i32 0
  %13 = load i8*, i8** %12
  %14 = bitcast i8* %13 to i32 (%"0123456789abcdef.Marked"*)*
  %15 = call i32 %14(%"0123456789abcdef.Marked"* %8)
  %16 = load %"0123456789abcdef.Orphan"*, %"0123456789abcdef.Orphan"** %2
  %17 = bitcast %"0123456789abcdef.Orphan"* %16 to i8**
  %18 = load i8*, i8** %17
  %19 = bitcast i8* %18 to {i8*}*
  %20 = getelementptr {i8*}, {i8*}* %19, i32 0, i32 0
  %21 = load i8*, i8** %20
  %22 = bitcast i8* %21 to i32 (%"0123456789abcdef.Orphan"*)*
  %23 = call i32 %22(%"0123456789abcdef.Orphan"* %16)
  %24 = add i32 %23, %15
  ret i32 %24
}

define i32 @"0123456789abcdef.Orphan.get"(%"0123456789abcdef.Orphan"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Orphan", %"0123456789abcdef.Orphan"* %self, i32 0, i32 1
  %1 = load i32, i32* %0
  ret i32 %1
}

define void @"0123456789abcdef.Orphan.__before_init__"(%"0123456789abcdef.Orphan"* %self) {
entry:
  store %"0123456789abcdef.Orphan" zeroinitializer, %"0123456789abcdef.Orphan"* %self
  %0 = getelementptr %"0123456789abcdef.Orphan", %"0123456789abcdef.Orphan"* %self, i32 0, i32 0
  %1 = bitcast {i8*}* @"0123456789abcdef.Orphan.vtable" to i8*
  store i8* %1, i8** %0
  ret void
}

define i32 @"0123456789abcdef.Marked.get"(%"0123456789abcdef.Marked"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Marked", %"0123456789abcdef.Marked"* %self, i32 0, i32 1
  %1 = load i32, i32* %0
  ret i32 %1
}

define void @"0123456789abcdef.Marked.__before_init__"(%"0123456789abcdef.Marked"* %self) {
entry:
  store %"0123456789abcdef.Marked" zeroinitializer, %"0123456789abcdef.Marked"* %self
  %0 = getelementptr %"0123456789abcdef.Marked", %"0123456789abcdef.Marked"* %self, i32 0, i32 0
  %1 = bitcast {i8*}* @"0123456789abcdef.Marked.vtable" to i8*
  store i8* %1, i8** %0
  ret void
}

