; preamble omitted
%"0123456789abcdef.Meter" = type {double}

define i32 @main() {
entry:
  %0 = alloca double
  %1 = alloca %"0123456789abcdef.Meter"
  call void @"0123456789abcdef.Meter.__before_init__"(%"0123456789abcdef.Meter"* %1)
  call void @"0123456789abcdef.Meter.__init__"(%"0123456789abcdef.Meter"* %1, double 2.500000e+00)
  %2 = alloca %"0123456789abcdef.Meter"*
  %3 = bitcast %"0123456789abcdef.Meter"* %1 to %"0123456789abcdef.Meter"*
  store %"0123456789abcdef.Meter"* %3, %"0123456789abcdef.Meter"** %2
  %4 = load %"0123456789abcdef.Meter"*, %"0123456789abcdef.Meter"** %2
  %5 = call double @"0123456789abcdef.Meter.read"(%"0123456789abcdef.Meter"* %4)
  store double %5, double* %0
  %6 = load %"0123456789abcdef.Meter"*, %"0123456789abcdef.Meter"** %2
  %7 = call i64 @"0123456789abcdef.Meter.ticks"(%"0123456789abcdef.Meter"* %6)
  %8 = trunc i64 %7 to i32
  ret i32 %8
}

define void @"0123456789abcdef.Meter.__init__"(%"0123456789abcdef.Meter"* %self, double %v) {
entry:
  %0 = alloca double
  store double %v, double* %0
  %1 = load double, double* %0
  %2 = getelementptr %"0123456789abcdef.Meter", %"0123456789abcdef.Meter"* %self, i32 0, i32 0
  store double %1, double* %2
  ret void
}

define double @"0123456789abcdef.Meter.read"(%"0123456789abcdef.Meter"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Meter", %"0123456789abcdef.Meter"* %self, i32 0, i32 0
  %1 = load double, double* %0
  ret double %1
}

define i64 @"0123456789abcdef.Meter.ticks"(%"0123456789abcdef.Meter"* %self) {
entry:
  %0 = sext i32 3 to i64
  ret i64 %0
}

define void @"0123456789abcdef.Meter.__before_init__"(%"0123456789abcdef.Meter"* %self) {
entry:
  store %"0123456789abcdef.Meter" zeroinitializer, %"0123456789abcdef.Meter"* %self
  ret void
}

