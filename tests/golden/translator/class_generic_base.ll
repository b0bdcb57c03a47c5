; preamble omitted
%"0123456789abcdef.Holder[t.CInt]" = type {i8*, i32}
%"0123456789abcdef.Holder[t.CDouble]" = type {i8*, double}
%"0123456789abcdef.IntHolder" = type {i8*, i32}
%"0123456789abcdef.Owner" = type {%"0123456789abcdef.Holder[t.CDouble]", i32}

@"0123456789abcdef.Holder[t.CInt].vtable" = internal constant {i8*, i8*} { i8* bitcast (i32 (%"0123456789abcdef.Holder[t.CInt]"*)* @"0123456789abcdef.Holder[t.CInt].get" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Holder[t.CInt]"*, i32)* @"0123456789abcdef.Holder[t.CInt].put" to i8*) }
@"0123456789abcdef.Holder[t.CDouble].vtable" = internal constant {i8*, i8*} { i8* bitcast (double (%"0123456789abcdef.Holder[t.CDouble]"*)* @"0123456789abcdef.Holder[t.CDouble].get" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Holder[t.CDouble]"*, double)* @"0123456789abcdef.Holder[t.CDouble].put" to i8*) }
@"0123456789abcdef.IntHolder.vtable" = internal constant {i8*, i8*} { i8* bitcast (i32 (%"0123456789abcdef.Holder[t.CInt]"*)* @"0123456789abcdef.Holder[t.CInt].get" to i8*), i8* bitcast (i32 (%"0123456789abcdef.IntHolder"*, i32)* @"0123456789abcdef.IntHolder.put" to i8*) }

define i32 @main() {
entry:
  %0 = alloca %"0123456789abcdef.IntHolder"
  call void @"0123456789abcdef.IntHolder.__before_init__"(%"0123456789abcdef.IntHolder"* %0)
  %1 = alloca %"0123456789abcdef.IntHolder"*
  %2 = bitcast %"0123456789abcdef.IntHolder"* %0 to %"0123456789abcdef.IntHolder"*
  store %"0123456789abcdef.IntHolder"* %2, %"0123456789abcdef.IntHolder"** %1
  %3 = load %"0123456789abcdef.IntHolder"*, %"0123456789abcdef.IntHolder"** %1
  %4 = bitcast %"0123456789abcdef.IntHolder"* %3 to i8**
  %5 = load i8*, i8** %4
  %6 = bitcast i8* %5 to {i8*, i8*}*
  %7 = getelementptr {i8*, i8*}, {i8*, i8*}* %6, i32 0, i32 1
  %8 = load i8*, i8** %7
  %9 = bitcast i8* %8 to i32 (%"0123456789abcdef.IntHolder"*, i32)*
  %10 = call i32 %9(%"0123456789abcdef.IntHolder"* %3, i32 4)
  %11 = alloca %"0123456789abcdef.Owner"
  store %"0123456789abcdef.Owner" zeroinitializer, %"0123456789abcdef.Owner"* %11
  %12 = getelementptr %"0123456789abcdef.Owner", %"0123456789abcdef.Owner"* %11, i32 0, i32 1
  %13 = load i32, i32* %12
  %14 = load %"0123456789abcdef.IntHolder"*, %"0123456789abcdef.IntHolder"** %1
  %15 = bitcast %"0123456789abcdef.IntHolder"* %14 to i8**
  %16 = load i8*, i8** %15
  %17 = bitcast i8* %16 to {i8*, i8*}*
  %18 = getelementptr {i8*, i8*}, {i8*, i8*}* %17, i32 0, i32 0
  %19 = load i8*, i8** %18
  %20 = bitcast i8* %19 to i32 (%"0123456789abcdef.IntHolder"*)*
  %21 = call i32 %20(%"0123456789abcdef.IntHolder"* %14)
  %22 = add i32 %21, %13
  ret i32 %22
}

define i32 @"0123456789abcdef.Holder[t.CInt].get"(%"0123456789abcdef.Holder[t.CInt]"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Holder[t.CInt]", %"0123456789abcdef.Holder[t.CInt]"* %self, i32 0, i32 1
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Holder[t.CInt].put"(%"0123456789abcdef.Holder[t.CInt]"* %self, i32 %v) {
entry:
  %0 = alloca i32
  store i32 %v, i32* %0
  %1 = load i32, i32* %0
  %2 = getelementptr %"0123456789abcdef.Holder[t.CInt]", %"0123456789abcdef.Holder[t.CInt]"* %self, i32 0, i32 1
  store i32 %1, i32* %2
  ret i32 1
}

define void @"0123456789abcdef.Holder[t.CInt].__before_init__"(%"0123456789abcdef.Holder[t.CInt]"* %self) {
entry:
  store %"0123456789abcdef.Holder[t.CInt]" zeroinitializer, %"0123456789abcdef.Holder[t.CInt]"* %self
  %0 = getelementptr %"0123456789abcdef.Holder[t.CInt]", %"0123456789abcdef.Holder[t.CInt]"* %self, i32 0, i32 0
  %1 = bitcast {i8*, i8*}* @"0123456789abcdef.Holder[t.CInt].vtable" to i8*
  store i8* %1, i8** %0
  ret void
}

define i32 @"0123456789abcdef.IntHolder.put"(%"0123456789abcdef.IntHolder"* %self, i32 %v) {
entry:
  %0 = alloca i32
  store i32 %v, i32* %0
  %1 = load i32, i32* %0
  %2 = add i32 %1, 1
  %3 = getelementptr %"0123456789abcdef.IntHolder", %"0123456789abcdef.IntHolder"* %self, i32 0, i32 1
  store i32 %2, i32* %3
  ret i32 2
}

define void @"0123456789abcdef.IntHolder.__before_init__"(%"0123456789abcdef.IntHolder"* %self) {
entry:
  store %"0123456789abcdef.IntHolder" zeroinitializer, %"0123456789abcdef.IntHolder"* %self
  %0 = getelementptr %"0123456789abcdef.IntHolder", %"0123456789abcdef.IntHolder"* %self, i32 0, i32 0
  %1 = bitcast {i8*, i8*}* @"0123456789abcdef.IntHolder.vtable" to i8*
  store i8* %1, i8** %0
  ret void
}

define double @"0123456789abcdef.Holder[t.CDouble].get"(%"0123456789abcdef.Holder[t.CDouble]"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Holder[t.CDouble]", %"0123456789abcdef.Holder[t.CDouble]"* %self, i32 0, i32 1
  %1 = load double, double* %0
  ret double %1
}

define i32 @"0123456789abcdef.Holder[t.CDouble].put"(%"0123456789abcdef.Holder[t.CDouble]"* %self, double %v) {
entry:
  %0 = alloca double
  store double %v, double* %0
  %1 = load double, double* %0
  %2 = getelementptr %"0123456789abcdef.Holder[t.CDouble]", %"0123456789abcdef.Holder[t.CDouble]"* %self, i32 0, i32 1
  store double %1, double* %2
  ret i32 1
}

define void @"0123456789abcdef.Holder[t.CDouble].__before_init__"(%"0123456789abcdef.Holder[t.CDouble]"* %self) {
entry:
  store %"0123456789abcdef.Holder[t.CDouble]" zeroinitializer, %"0123456789abcdef.Holder[t.CDouble]"* %self
  %0 = getelementptr %"0123456789abcdef.Holder[t.CDouble]", %"0123456789abcdef.Holder[t.CDouble]"* %self, i32 0, i32 0
  %1 = bitcast {i8*, i8*}* @"0123456789abcdef.Holder[t.CDouble].vtable" to i8*
  store i8* %1, i8** %0
  ret void
}

