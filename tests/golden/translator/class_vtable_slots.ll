; preamble omitted
%"0123456789abcdef.Shape" = type {i8*, i32}
%"0123456789abcdef.Circle" = type {i8*, i32, double}
%"0123456789abcdef.Ring" = type {i8*, i32, double}
%"0123456789abcdef.Plain" = type {i32}

@.str.0123456789abcdef.0 = unnamed_addr constant [7 x i8] c"shape\0A\00"
@"0123456789abcdef.Shape.vtable" = internal constant {i8*, i8*} { i8* bitcast (double (%"0123456789abcdef.Shape"*)* @"0123456789abcdef.Shape.area" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Shape"*)* @"0123456789abcdef.Shape.draw" to i8*) }
@.str.0123456789abcdef.1 = unnamed_addr constant [8 x i8] c"circle\0A\00"
@"0123456789abcdef.Circle.vtable" = internal constant {i8*, i8*, i8*} { i8* bitcast (double (%"0123456789abcdef.Circle"*)* @"0123456789abcdef.Circle.area" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Shape"*)* @"0123456789abcdef.Shape.draw" to i8*), i8* bitcast (double (%"0123456789abcdef.Circle"*, double)* @"0123456789abcdef.Circle.scale" to i8*) }
@"0123456789abcdef.Ring.vtable" = internal constant {i8*, i8*, i8*} { i8* bitcast (double (%"0123456789abcdef.Circle"*)* @"0123456789abcdef.Circle.area" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Shape"*)* @"0123456789abcdef.Shape.draw" to i8*), i8* bitcast (double (%"0123456789abcdef.Circle"*, double)* @"0123456789abcdef.Circle.scale" to i8*) }

define double @"0123456789abcdef.Shape.area"(%"0123456789abcdef.Shape"* %self) {
entry:
  ret double 0.000000e+00
}

define i32 @"0123456789abcdef.Shape.draw"(%"0123456789abcdef.Shape"* %self) {
entry:
  %0 = bitcast [7 x i8]* @.str.0123456789abcdef.0 to i8*
  %1 = call i32 (i8*, ...) @printf(i8* %0)
  ret i32 0
}

define void @"0123456789abcdef.Shape.__init__"(%"0123456789abcdef.Shape"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Shape", %"0123456789abcdef.Shape"* %self, i32 0, i32 1
  store i32 0, i32* %0
  ret void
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
  %0 = getelementptr %"0123456789abcdef.Circle", %"0123456789abcdef.Circle"* %self, i32 0, i32 2
  %1 = load double, double* %0
  %2 = getelementptr %"0123456789abcdef.Circle", %"0123456789abcdef.Circle"* %self, i32 0, i32 2
  %3 = load double, double* %2
  %4 = fmul double %3, %1
  %5 = fmul double %4, 3.000000e+00
  ret double %5
}

define i32 @"0123456789abcdef.Circle.draw"(%"0123456789abcdef.Circle"* %self) {
entry:
  %0 = bitcast [8 x i8]* @.str.0123456789abcdef.1 to i8*
  %1 = call i32 (i8*, ...) @printf(i8* %0)
  ret i32 0
}

define double @"0123456789abcdef.Circle.scale"(%"0123456789abcdef.Circle"* %self, double %k) {
entry:
  %0 = alloca double
  store double %k, double* %0
  %1 = load double, double* %0
  %2 = getelementptr %"0123456789abcdef.Circle", %"0123456789abcdef.Circle"* %self, i32 0, i32 2
  %3 = load double, double* %2
  %4 = fmul double %3, %1
  ret double %4
}

define %"0123456789abcdef.Circle"* @"0123456789abcdef.Circle.__new__"(%"0123456789abcdef.Circle"* %self, i8* %mem) {
entry:
  %0 = alloca i8*
  store i8* %mem, i8** %0
  %1 = load i8*, i8** %0
  %2 = bitcast i8* %1 to %"0123456789abcdef.Circle"*
  ret %"0123456789abcdef.Circle"* %2
}

define void @"0123456789abcdef.Circle.__before_init__"(%"0123456789abcdef.Circle"* %self) {
entry:
  store %"0123456789abcdef.Circle" zeroinitializer, %"0123456789abcdef.Circle"* %self
  %0 = getelementptr %"0123456789abcdef.Circle", %"0123456789abcdef.Circle"* %self, i32 0, i32 0
  %1 = bitcast {i8*, i8*, i8*}* @"0123456789abcdef.Circle.vtable" to i8*
  store i8* %1, i8** %0
  ret void
}

define void @"0123456789abcdef.Ring.__before_init__"(%"0123456789abcdef.Ring"* %self) {
entry:
  store %"0123456789abcdef.Ring" zeroinitializer, %"0123456789abcdef.Ring"* %self
  %0 = getelementptr %"0123456789abcdef.Ring", %"0123456789abcdef.Ring"* %self, i32 0, i32 0
  %1 = bitcast {i8*, i8*, i8*}* @"0123456789abcdef.Ring.vtable" to i8*
  store i8* %1, i8** %0
  ret void
}

define i32 @"0123456789abcdef.Plain.get"(%"0123456789abcdef.Plain"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Plain", %"0123456789abcdef.Plain"* %self, i32 0, i32 0
  %1 = load i32, i32* %0
  ret i32 %1
}

define void @"0123456789abcdef.Plain.__before_init__"(%"0123456789abcdef.Plain"* %self) {
entry:
  store %"0123456789abcdef.Plain" zeroinitializer, %"0123456789abcdef.Plain"* %self
  ret void
}

