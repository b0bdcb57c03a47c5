; preamble omitted
define i32 @main() {
entry:
  %0 = alloca i64
  %1 = alloca i8*
  store i64 4294967301, i64* %0
  %2 = bitcast i8* null to i8*
  store i8* %2, i8** %1
  %3 = call i8* @malloc(i64 8)
  %4 = load i64, i64* %0
  %5 = trunc i64 %4 to i32
  %6 = getelementptr i8, i8* %3, i32 0
  %7 = bitcast i8* %6 to i32*
  store i32 %5, i32* %7
  %8 = load i8*, i8** %1
  %9 = ptrtoint i8* %8 to i32
  %10 = getelementptr i8, i8* %3, i32 4
  %11 = bitcast i8* %10 to i32*
  store i32 %9, i32* %11
  %12 = call i8* @malloc(i64 16)
  %13 = bitcast i32 (i8*)* @__closure_peek to i8*
  %14 = bitcast i8* %12 to i8**
  store i8* %13, i8** %14
  %15 = getelementptr i8, i8* %12, i32 8
  %16 = bitcast i8* %15 to i8**
  store i8* %3, i8** %16
  %17 = alloca i8*
  store i8* %12, i8** %17
  %18 = load i8*, i8** %17
  %19 = bitcast i8* %18 to i8**
  %20 = load i8*, i8** %19
  %21 = getelementptr i8, i8* %18, i32 8
  %22 = bitcast i8* %21 to i8**
  %23 = load i8*, i8** %22
  %24 = bitcast i8* %20 to i32 (i8*)*
  %25 = call i32 %24(i8* %23)
  ret i32 %25
}

define i32 @__closure_peek(i8* %env) {
entry:
  %0 = alloca i8*
  store i8* %env, i8** %0
  %1 = load i8*, i8** %0
  %2 = getelementptr i8, i8* %1, i32 0
  %3 = bitcast i8* %2 to i32*
  %4 = load i32, i32* %3
  ret i32 %4
}

