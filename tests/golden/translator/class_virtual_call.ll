; preamble omitted
%"0123456789abcdef.Shape" = type {i8*, double}
%"0123456789abcdef.Circle" = type {i8*, double}

@"0123456789abcdef.Shape.vtable" = internal constant {i8*, i8*} { i8* bitcast (double (%"0123456789abcdef.Shape"*)* @"0123456789abcdef.Shape.area" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Shape"*)* @"0123456789abcdef.Shape.draw" to i8*) }
@"0123456789abcdef.Circle.vtable" = internal constant {i8*, i8*} { i8* bitcast (double (%"0123456789abcdef.Circle"*)* @"0123456789abcdef.Circle.area" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Shape"*)* @"0123456789abcdef.Shape.draw" to i8*) }

define double @"0123456789abcdef.measure"(%"0123456789abcdef.Circle"* %k) {
entry:
  %0 = alloca %"0123456789abcdef.Circle"*
  store %"0123456789abcdef.Circle"* %k, %"0123456789abcdef.Circle"** %0
  %1 = load %"0123456789abcdef.Circle"*, %"0123456789abcdef.Circle"** %0
  %2 = bitcast %"0123456789abcdef.Circle"* %1 to i8**
  %3 = load i8*, i8** %2
  %4 = bitcast i8* %3 to {i8*, i8*}*
  %5 = getelementptr {i8*, i8*}, {i8*, i8*}* %4, i32 0, i32 0
  %6 = load i8*, i8** %5
  %7 = bitcast i8* %6 to double (%"0123456789abcdef.Circle"*)*
  %8 = call double %7(%"0123456789abcdef.Circle"* %1)
  ret double %8
}

define double @"0123456789abcdef.Shape.area"(%"0123456789abcdef.Shape"* %self) {
entry:
  ret double 0.000000e+00
}

define i32 @"0123456789abcdef.Shape.draw"(%"0123456789abcdef.Shape"* %self) {
entry:
  ret i32 0
}

define void @"0123456789abcdef.Shape.__before_init__"(%"0123456789abcdef.Shape"* %self) {
entry:
  store %"0123456789abcdef.Shape" zeroinitializer, %"0123456789abcdef.Shape"* %self
  %0 = getelementptr %"0123456789abcdef.Shape", %"0123456789abcdef.Shape"* %self, i32 0, i32 0
  %1 = bitcast {i8*, i8*}* @"0123456789abcdef.Shape.vtable" to i8*
  store i8* %1, i8** %0
  ret void
}

define double @"0123456789abcdef.Circle.area"(%"0123456789abcdef.Circle"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Circle", %"0123456789abcdef.Circle"* %self, i32 0, i32 1
  %1 = load double, double* %0
  %2 = getelementptr %"0123456789abcdef.Circle", %"0123456789abcdef.Circle"* %self, i32 0, i32 1
  %3 = load double, double* %2
  %4 = fmul double %3, %1
  ret double %4
}

define void @"0123456789abcdef.Circle.__before_init__"(%"0123456789abcdef.Circle"* %self) {
entry:
  store %"0123456789abcdef.Circle" zeroinitializer, %"0123456789abcdef.Circle"* %self
  %0 = getelementptr %"0123456789abcdef.Circle", %"0123456789abcdef.Circle"* %self, i32 0, i32 0
  %1 = bitcast {i8*, i8*}* @"0123456789abcdef.Circle.vtable" to i8*
  store i8* %1, i8** %0
  ret void
}

