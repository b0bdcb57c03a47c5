; preamble omitted
%"0123456789abcdef.Shape" = type {i8*, i32}
%"0123456789abcdef.Round" = type {i8*, i32, double}
%"0123456789abcdef.Circle" = type {i8*, i32, double}

@"0123456789abcdef.Shape.vtable" = internal constant {i8*} { i8* bitcast (i32 (%"0123456789abcdef.Shape"*)* @"0123456789abcdef.Shape.kind" to i8*) }
@"0123456789abcdef.Round.vtable" = internal constant {i8*, i8*, i8*} { i8* bitcast (i32 (%"0123456789abcdef.Shape"*)* @"0123456789abcdef.Shape.kind" to i8*), i8* bitcast (double (%"0123456789abcdef.Round"*)* @"0123456789abcdef.Round.area" to i8*), i8* bitcast (double (%"0123456789abcdef.Round"*, double, i64)* @"0123456789abcdef.Round.grow" to i8*) }
@"0123456789abcdef.Circle.vtable" = internal constant {i8*, i8*, i8*} { i8* bitcast (i32 (%"0123456789abcdef.Shape"*)* @"0123456789abcdef.Shape.kind" to i8*), i8* bitcast (double (%"0123456789abcdef.Circle"*)* @"0123456789abcdef.Circle.area" to i8*), i8* bitcast (double (%"0123456789abcdef.Round"*, double, i64)* @"0123456789abcdef.Round.grow" to i8*) }

define i32 @main() {
entry:
  %0 = alloca double
  %1 = alloca %"0123456789abcdef.Circle"
  call void @"0123456789abcdef.Circle.__before_init__"(%"0123456789abcdef.Circle"* %1)
  call void @"0123456789abcdef.Circle.__init__"(%"0123456789abcdef.Circle"* %1, i32 3, double 0.0)
  %2 = alloca %"0123456789abcdef.Circle"*
  %3 = bitcast %"0123456789abcdef.Circle"* %1 to %"0123456789abcdef.Circle"*
  store %"0123456789abcdef.Circle"* %3, %"0123456789abcdef.Circle"** %2
  %4 = load %"0123456789abcdef.Circle"*, %"0123456789abcdef.Circle"** %2
  %5 = bitcast %"0123456789abcdef.Circle"* %4 to i8**
  %6 = load i8*, i8** %5
  %7 = bitcast i8* %6 to {i8*, i8*, i8*}*
  %8 = getelementptr {i8*, i8*, i8*}, {i8*, i8*, i8*}* %7, i32 0, i32 1
  %9 = load i8*, i8** %8
  %10 = bitcast i8* %9 to double (%"0123456789abcdef.Circle"*)*
  %11 = call double %10(%"0123456789abcdef.Circle"* %4)
  store double %11, double* %0
  %12 = load %"0123456789abcdef.Circle"*, %"0123456789abcdef.Circle"** %2
  %13 = sitofp i32 2 to double
  %14 = sext i32 4 to i64
  %15 = bitcast %"0123456789abcdef.Circle"* %12 to i8**
  %16 = load i8*, i8** %15
  %17 = bitcast i8* %16 to {i8*, i8*, i8*}*
  %18 = getelementptr {i8*, i8*, i8*}, {i8*, i8*, i8*}* %17, i32 0, i32 2
  %19 = load i8*, i8** %18
  %20 = bitcast i8* %19 to double (%"0123456789abcdef.Circle"*, double, i64)*
  %21 = call double %20(%"0123456789abcdef.Circle"* %12, double %13, i64 %14)
  %22 = load %"0123456789abcdef.Circle"*, %"0123456789abcdef.Circle"** %2
  %23 = sext i32 5 to i64
  %24 = bitcast %"0123456789abcdef.Circle"* %22 to i8**
  %25 = load i8*, i8** %24
  %26 = bitcast i8* %25 to {i8*, i8*, i8*}*
  %27 = getelementptr {i8*, i8*, i8*}, {i8*, i8*, i8*}* %26, i32 0, i32 2
  %28 = load i8*, i8** %27
  %29 = bitcast i8* %28 to double (%"0123456789abcdef.Circle"*, double, i64)*
  %30 = call double %29(%"0123456789abcdef.Circle"* %22, double 0.0, i64 %23)
  %31 = load %"0123456789abcdef.Circle"*, %"0123456789abcdef.Circle"** %2
  %32 = call i32 @"0123456789abcdef.Shape.describe"(%"0123456789abcdef.Circle"* %31)
  ret i32 %32
}

define i32 @"0123456789abcdef.Shape.describe"(%"0123456789abcdef.Shape"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Shape", %"0123456789abcdef.Shape"* %self, i32 0, i32 1
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Shape.kind"(%"0123456789abcdef.Shape"* %self) {
entry:
  ret i32 0
}

define void @"0123456789abcdef.Shape.__before_init__"(%"0123456789abcdef.Shape"* %self) {
entry:
  store %"0123456789abcdef.Shape" zeroinitializer, %"0123456789abcdef.Shape"* %self
  %0 = getelementptr %"0123456789abcdef.Shape", %"0123456789abcdef.Shape"* %self, i32 0, i32 0
  %1 = bitcast {i8*}* @"0123456789abcdef.Shape.vtable" to i8*
  store i8* %1, i8** %0
  ret void
}

define double @"0123456789abcdef.Round.area"(%"0123456789abcdef.Round"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Round", %"0123456789abcdef.Round"* %self, i32 0, i32 2
  %1 = load double, double* %0
  ret double %1
}

define double @"0123456789abcdef.Round.grow"(%"0123456789abcdef.Round"* %self, double %by, i64 %times) {
entry:
  %0 = alloca double
  store double %by, double* %0
  %1 = alloca i64
  store i64 %times, i64* %1
  %2 = load double, double* %0
  %3 = getelementptr %"0123456789abcdef.Round", %"0123456789abcdef.Round"* %self, i32 0, i32 2
  %4 = load double, double* %3
  %5 = fmul double %4, %2
  ret double %5
}

define void @"0123456789abcdef.Round.__before_init__"(%"0123456789abcdef.Round"* %self) {
entry:
  store %"0123456789abcdef.Round" zeroinitializer, %"0123456789abcdef.Round"* %self
  %0 = getelementptr %"0123456789abcdef.Round", %"0123456789abcdef.Round"* %self, i32 0, i32 0
  %1 = bitcast {i8*, i8*, i8*}* @"0123456789abcdef.Round.vtable" to i8*
  store i8* %1, i8** %0
  ret void
}

define void @"0123456789abcdef.Circle.__init__"(%"0123456789abcdef.Circle"* %self, i32 %a, double %b) {
entry:
  %0 = alloca i32
  store i32 %a, i32* %0
  %1 = alloca double
  store double %b, double* %1
  %2 = load i32, i32* %0
  %3 = getelementptr %"0123456789abcdef.Circle", %"0123456789abcdef.Circle"* %self, i32 0, i32 1
  store i32 %2, i32* %3
  %4 = load double, double* %1
  %5 = getelementptr %"0123456789abcdef.Circle", %"0123456789abcdef.Circle"* %self, i32 0, i32 2
  store double %4, double* %5
  ret void
}

define double @"0123456789abcdef.Circle.area"(%"0123456789abcdef.Circle"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Circle", %"0123456789abcdef.Circle"* %self, i32 0, i32 2
  %1 = load double, double* %0
  %2 = getelementptr %"0123456789abcdef.Circle", %"0123456789abcdef.Circle"* %self, i32 0, i32 2
  %3 = load double, double* %2
  %4 = fmul double %3, %1
  ret double %4
}

define void @"0123456789abcdef.Circle.__before_init__"(%"0123456789abcdef.Circle"* %self) {
entry:
  store %"0123456789abcdef.Circle" zeroinitializer, %"0123456789abcdef.Circle"* %self
  %0 = getelementptr %"0123456789abcdef.Circle", %"0123456789abcdef.Circle"* %self, i32 0, i32 0
  %1 = bitcast {i8*, i8*, i8*}* @"0123456789abcdef.Circle.vtable" to i8*
  store i8* %1, i8** %0
  ret void
}

