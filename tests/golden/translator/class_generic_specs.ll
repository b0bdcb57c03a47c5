; preamble omitted
%"0123456789abcdef.Line" = type {i32}
%"0123456789abcdef.Pair[Line,t.CInt]" = type {%"0123456789abcdef.Line", i32}
%"0123456789abcdef.Vec[t.CInt]" = type {i32}
%"0123456789abcdef.Vec[CInt]" = type {i32}
%"0123456789abcdef.ListNode[Line]" = type {%"0123456789abcdef.Line"*, i8*}

define i32 @main() {
entry:
  %0 = alloca %"0123456789abcdef.Pair[Line,t.CInt]"
  %1 = alloca %"0123456789abcdef.Pair[Line,t.CInt]"
  %2 = alloca %"0123456789abcdef.Vec[t.CInt]"
  %3 = alloca %"0123456789abcdef.Vec[CInt]"
  %4 = alloca %"0123456789abcdef.ListNode[Line]"*
  %5 = alloca %"0123456789abcdef.ListNode[Line]"*
  %6 = alloca %"0123456789abcdef.Pair[Line,t.CInt]"
  call void @"0123456789abcdef.Pair[Line,t.CInt].__before_init__"(%"0123456789abcdef.Pair[Line,t.CInt]"* %6)
  %7 = load %"0123456789abcdef.Pair[Line,t.CInt]", %"0123456789abcdef.Pair[Line,t.CInt]"* %6
  store %"0123456789abcdef.Pair[Line,t.CInt]" %7, %"0123456789abcdef.Pair[Line,t.CInt]"* %0
  %8 = alloca %"0123456789abcdef.Pair[Line,t.CInt]"
  call void @"0123456789abcdef.Pair[Line,t.CInt].__before_init__"(%"0123456789abcdef.Pair[Line,t.CInt]"* %8)
  %9 = load %"0123456789abcdef.Pair[Line,t.CInt]", %"0123456789abcdef.Pair[Line,t.CInt]"* %8
  store %"0123456789abcdef.Pair[Line,t.CInt]" %9, %"0123456789abcdef.Pair[Line,t.CInt]"* %1
  %10 = alloca %"0123456789abcdef.Vec[t.CInt]"
  call void @"0123456789abcdef.Vec[t.CInt].__before_init__"(%"0123456789abcdef.Vec[t.CInt]"* %10)
  %11 = load %"0123456789abcdef.Vec[t.CInt]", %"0123456789abcdef.Vec[t.CInt]"* %10
  store %"0123456789abcdef.Vec[t.CInt]" %11, %"0123456789abcdef.Vec[t.CInt]"* %2
  %12 = alloca %"0123456789abcdef.Vec[CInt]"
  call void @"0123456789abcdef.Vec[CInt].__before_init__"(%"0123456789abcdef.Vec[CInt]"* %12)
  %13 = load %"0123456789abcdef.Vec[CInt]", %"0123456789abcdef.Vec[CInt]"* %12
  store %"0123456789abcdef.Vec[CInt]" %13, %"0123456789abcdef.Vec[CInt]"* %3
  %14 = bitcast i8* null to %"0123456789abcdef.ListNode[Line]"*
  store %"0123456789abcdef.ListNode[Line]"* %14, %"0123456789abcdef.ListNode[Line]"** %4
  %15 = bitcast i8* null to %"0123456789abcdef.ListNode[Line]"*
  store %"0123456789abcdef.ListNode[Line]"* %15, %"0123456789abcdef.ListNode[Line]"** %5
  %16 = call i32 @"0123456789abcdef.Vec[CInt].get"(%"0123456789abcdef.Vec[CInt]"* %3)
  %17 = call i32 @"0123456789abcdef.Vec[t.CInt].get"(%"0123456789abcdef.Vec[t.CInt]"* %2)
  %18 = add i32 %17, %16
  ret i32 %18
}

define %"0123456789abcdef.Line" @"0123456789abcdef.Pair[Line,t.CInt].left"(%"0123456789abcdef.Pair[Line,t.CInt]"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Pair[Line,t.CInt]", %"0123456789abcdef.Pair[Line,t.CInt]"* %self, i32 0, i32 0
  %1 = load %"0123456789abcdef.Line", %"0123456789abcdef.Line"* %0
  ret %"0123456789abcdef.Line" %1
}

define void @"0123456789abcdef.Pair[Line,t.CInt].__before_init__"(%"0123456789abcdef.Pair[Line,t.CInt]"* %self) {
entry:
  store %"0123456789abcdef.Pair[Line,t.CInt]" zeroinitializer, %"0123456789abcdef.Pair[Line,t.CInt]"* %self
  ret void
}

define i32 @"0123456789abcdef.Vec[t.CInt].get"(%"0123456789abcdef.Vec[t.CInt]"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Vec[t.CInt]", %"0123456789abcdef.Vec[t.CInt]"* %self, i32 0, i32 0
  %1 = load i32, i32* %0
  ret i32 %1
}

define void @"0123456789abcdef.Vec[t.CInt].__before_init__"(%"0123456789abcdef.Vec[t.CInt]"* %self) {
entry:
  store %"0123456789abcdef.Vec[t.CInt]" zeroinitializer, %"0123456789abcdef.Vec[t.CInt]"* %self
  ret void
}

define i32 @"0123456789abcdef.Vec[CInt].get"(%"0123456789abcdef.Vec[CInt]"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Vec[CInt]", %"0123456789abcdef.Vec[CInt]"* %self, i32 0, i32 0
  %1 = load i32, i32* %0
  ret i32 %1
}

define void @"0123456789abcdef.Vec[CInt].__before_init__"(%"0123456789abcdef.Vec[CInt]"* %self) {
entry:
  store %"0123456789abcdef.Vec[CInt]" zeroinitializer, %"0123456789abcdef.Vec[CInt]"* %self
  ret void
}

