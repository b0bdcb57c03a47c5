; preamble omitted
%"0123456789abcdef.P" = type {i32}
%"0123456789abcdef.Plain" = type {i32}
%"0123456789abcdef.Base" = type {i32}
%"0123456789abcdef.Child" = type {i32, i64}
%"0123456789abcdef.VBase" = type {i8*, i32}
%"0123456789abcdef.VChild" = type {i8*, i32, i32}
%"0123456789abcdef.Flat" = type {i8*, i32, i32}
%"0123456789abcdef.NotFlat" = type {i8*, i32, i32}
%"0123456789abcdef.OnlyMethods" = type {i8}

@"0123456789abcdef.VBase.vtable" = internal constant {i8*} { i8* bitcast (i32 (%"0123456789abcdef.VBase"*)* @"0123456789abcdef.VBase.f" to i8*) }
@"0123456789abcdef.VChild.vtable" = internal constant {i8*} { i8* bitcast (i32 (%"0123456789abcdef.VBase"*)* @"0123456789abcdef.VBase.f" to i8*) }
@"0123456789abcdef.Flat.vtable" = internal constant {i8*} { i8* bitcast (i32 (%"0123456789abcdef.VBase"*)* @"0123456789abcdef.VBase.f" to i8*) }
@"0123456789abcdef.NotFlat.vtable" = internal constant {i8*, i8*} { i8* bitcast (i32 (%"0123456789abcdef.VBase"*)* @"0123456789abcdef.VBase.f" to i8*), i8* bitcast (i32 (%"0123456789abcdef.NotFlat"*)* @"0123456789abcdef.NotFlat.k" to i8*) }

define i32 @"0123456789abcdef.seed"() {
entry:
  ret i32 5
}

define i32 @main() {
entry:
  %0 = alloca %"0123456789abcdef.P"
  call void @"0123456789abcdef.P.__before_init__"(%"0123456789abcdef.P"* %0)
  %1 = alloca %"0123456789abcdef.P"*
  %2 = bitcast %"0123456789abcdef.P"* %0 to %"0123456789abcdef.P"*
  store %"0123456789abcdef.P"* %2, %"0123456789abcdef.P"** %1
  %3 = alloca %"0123456789abcdef.Plain"
  store %"0123456789abcdef.Plain" zeroinitializer, %"0123456789abcdef.Plain"* %3
  %4 = getelementptr %"0123456789abcdef.Plain", %"0123456789abcdef.Plain"* %3, i32 0, i32 0
  store i32 3, i32* %4
  %5 = alloca %"0123456789abcdef.Plain"*
  %6 = bitcast %"0123456789abcdef.Plain"* %3 to %"0123456789abcdef.Plain"*
  store %"0123456789abcdef.Plain"* %6, %"0123456789abcdef.Plain"** %5
  %7 = alloca %"0123456789abcdef.Child"
  call void @"0123456789abcdef.Child.__before_init__"(%"0123456789abcdef.Child"* %7)
  %8 = alloca %"0123456789abcdef.Child"*
  %9 = bitcast %"0123456789abcdef.Child"* %7 to %"0123456789abcdef.Child"*
  store %"0123456789abcdef.Child"* %9, %"0123456789abcdef.Child"** %8
  %10 = alloca %"0123456789abcdef.VChild"
  call void @"0123456789abcdef.VChild.__before_init__"(%"0123456789abcdef.VChild"* %10)
  %11 = alloca %"0123456789abcdef.VChild"*
  %12 = bitcast %"0123456789abcdef.VChild"* %10 to %"0123456789abcdef.VChild"*
  store %"0123456789abcdef.VChild"* %12, %"0123456789abcdef.VChild"** %11
  %13 = load %"0123456789abcdef.VChild"*, %"0123456789abcdef.VChild"** %11
  %14 = bitcast %"0123456789abcdef.VChild"* %13 to i8**
  %15 = load i8*, i8** %14
  %16 = bitcast i8* %15 to {i8*}*
  %17 = getelementptr {i8*}, {i8*}* %16, i32 0, i32 0
  %18 = load i8*, i8** %17
  %19 = bitcast i8* %18 to i32 (%"0123456789abcdef.VChild"*)*
  %20 = call i32 %19(%"0123456789abcdef.VChild"* %13)
  %21 = load %"0123456789abcdef.Child"*, %"0123456789abcdef.Child"** %8
  %22 = call i32 @"0123456789abcdef.Child.g"(%"0123456789abcdef.Child"* %21)
  %23 = load %"0123456789abcdef.Plain"*, %"0123456789abcdef.Plain"** %5
  %24 = getelementptr %"0123456789abcdef.Plain", %"0123456789abcdef.Plain"* %23, i32 0, i32 0
  %25 = load i32, i32* %24
  %26 = load %"0123456789abcdef.P"*, %"0123456789abcdef.P"** %1
  %27 = call i32 @"0123456789abcdef.P.get"(%"0123456789abcdef.P"* %26)
  %28 = add i32 %27, %25
  %29 = add i32 %28, %22
  %30 = add i32 %29, %20
  ret i32 %30
}

define i32 @"0123456789abcdef.P.get"(%"0123456789abcdef.P"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.P", %"0123456789abcdef.P"* %self, i32 0, i32 0
  %1 = load i32, i32* %0
  ret i32 %1
}

define void @"0123456789abcdef.P.__before_init__"(%"0123456789abcdef.P"* %self) {
entry:
  store %"0123456789abcdef.P" zeroinitializer, %"0123456789abcdef.P"* %self
  %0 = getelementptr %"0123456789abcdef.P", %"0123456789abcdef.P"* %self, i32 0, i32 0
  store i32 7, i32* %0
  ret void
}

define i32 @"0123456789abcdef.Base.f"(%"0123456789abcdef.Base"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Base", %"0123456789abcdef.Base"* %self, i32 0, i32 0
  %1 = load i32, i32* %0
  ret i32 %1
}

define void @"0123456789abcdef.Base.__before_init__"(%"0123456789abcdef.Base"* %self) {
entry:
  store %"0123456789abcdef.Base" zeroinitializer, %"0123456789abcdef.Base"* %self
  ret void
}

define i32 @"0123456789abcdef.Child.g"(%"0123456789abcdef.Child"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Child", %"0123456789abcdef.Child"* %self, i32 0, i32 1
  %1 = load i64, i64* %0
  %2 = trunc i64 %1 to i32
  ret i32 %2
}

define void @"0123456789abcdef.Child.__before_init__"(%"0123456789abcdef.Child"* %self) {
entry:
  store %"0123456789abcdef.Child" zeroinitializer, %"0123456789abcdef.Child"* %self
  %0 = call i32 @"0123456789abcdef.seed"()
  %1 = getelementptr %"0123456789abcdef.Child", %"0123456789abcdef.Child"* %self, i32 0, i32 1
  %2 = sext i32 %0 to i64
  store i64 %2, i64* %1
  ret void
}

define i32 @"0123456789abcdef.VBase.f"(%"0123456789abcdef.VBase"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.VBase", %"0123456789abcdef.VBase"* %self, i32 0, i32 1
  %1 = load i32, i32* %0
  ret i32 %1
}

define void @"0123456789abcdef.VBase.__before_init__"(%"0123456789abcdef.VBase"* %self) {
entry:
  store %"0123456789abcdef.VBase" zeroinitializer, %"0123456789abcdef.VBase"* %self
  %0 = getelementptr %"0123456789abcdef.VBase", %"0123456789abcdef.VBase"* %self, i32 0, i32 0
  %1 = bitcast {i8*}* @"0123456789abcdef.VBase.vtable" to i8*
  store i8* %1, i8** %0
  ret void
}

define void @"0123456789abcdef.VChild.__before_init__"(%"0123456789abcdef.VChild"* %self) {
entry:
  store %"0123456789abcdef.VChild" zeroinitializer, %"0123456789abcdef.VChild"* %self
  %0 = getelementptr %"0123456789abcdef.VChild", %"0123456789abcdef.VChild"* %self, i32 0, i32 0
  %1 = bitcast {i8*}* @"0123456789abcdef.VChild.vtable" to i8*
  store i8* %1, i8** %0
  ret void
}

define i32 @"0123456789abcdef.Flat.h"(%"0123456789abcdef.Flat"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Flat", %"0123456789abcdef.Flat"* %self, i32 0, i32 2
  %1 = load i32, i32* %0
  ret i32 %1
}

define void @"0123456789abcdef.Flat.__before_init__"(%"0123456789abcdef.Flat"* %self) {
entry:
  store %"0123456789abcdef.Flat" zeroinitializer, %"0123456789abcdef.Flat"* %self
  %0 = getelementptr %"0123456789abcdef.Flat", %"0123456789abcdef.Flat"* %self, i32 0, i32 0
  %1 = bitcast {i8*}* @"0123456789abcdef.Flat.vtable" to i8*
  store i8* %1, i8** %0
  ret void
}

define i32 @"0123456789abcdef.NotFlat.k"(%"0123456789abcdef.NotFlat"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.NotFlat", %"0123456789abcdef.NotFlat"* %self, i32 0, i32 2
  %1 = load i32, i32* %0
  ret i32 %1
}

define void @"0123456789abcdef.NotFlat.__before_init__"(%"0123456789abcdef.NotFlat"* %self) {
entry:
  store %"0123456789abcdef.NotFlat" zeroinitializer, %"0123456789abcdef.NotFlat"* %self
  %0 = getelementptr %"0123456789abcdef.NotFlat", %"0123456789abcdef.NotFlat"* %self, i32 0, i32 0
  %1 = bitcast {i8*, i8*}* @"0123456789abcdef.NotFlat.vtable" to i8*
  store i8* %1, i8** %0
  ret void
}

define i32 @"0123456789abcdef.OnlyMethods.m"(%"0123456789abcdef.OnlyMethods"* %self) {
entry:
  ret i32 1
}

define void @"0123456789abcdef.OnlyMethods.__before_init__"(%"0123456789abcdef.OnlyMethods"* %self) {
entry:
  store %"0123456789abcdef.OnlyMethods" zeroinitializer, %"0123456789abcdef.OnlyMethods"* %self
  ret void
}

