; preamble omitted
define i32 @main() {
entry:
  %0 = alloca i32
  store i32 5, i32* %0
  %1 = call i8* @malloc(i64 4)
  %2 = load i32, i32* %0
  %3 = getelementptr i8, i8* %1, i32 0
  %4 = bitcast i8* %3 to i32*
  store i32 %2, i32* %4
  %5 = call i8* @malloc(i64 16)
  %6 = bitcast i32 (i8*)* @"0123456789abcdef.__closure_inc" to i8*
  %7 = bitcast i8* %5 to i8**
  store i8* %6, i8** %7
  %8 = getelementptr i8, i8* %5, i32 8
  %9 = bitcast i8* %8 to i8**
  store i8* %1, i8** %9
  %10 = alloca i8*
  store i8* %5, i8** %10
  %11 = load i8*, i8** %10
  %12 = bitcast i8* %11 to i8**
  %13 = load i8*, i8** %12
  %14 = getelementptr i8, i8* %11, i32 8
  %15 = bitcast i8* %14 to i8**
  %16 = load i8*, i8** %15
  %17 = bitcast i8* %13 to i32 (i8*)*
  %18 = call i32 %17(i8* %16)
  %19 = load i8*, i8** %10
  %20 = bitcast i8* %19 to i8**
  %21 = load i8*, i8** %20
  %22 = getelementptr i8, i8* %19, i32 8
  %23 = bitcast i8* %22 to i8**
  %24 = load i8*, i8** %23
  %25 = bitcast i8* %21 to i32 (i8*)*
  %26 = call i32 %25(i8* %24)
  ret i32 %26
}

define i32 @"0123456789abcdef.__closure_inc"(i8* %env) {
entry:
  %0 = alloca i8*
  store i8* %env, i8** %0
  %1 = load i8*, i8** %0
  %2 = getelementptr i8, i8* %1, i32 0
  %3 = bitcast i8* %2 to i32*
  %4 = load i32, i32* %3
  %5 = add i32 %4, 1
  %6 = load i8*, i8** %0
  %7 = getelementptr i8, i8* %6, i32 0
  %8 = bitcast i8* %7 to i32*
  store i32 %5, i32* %8
  %9 = load i8*, i8** %0
  %10 = getelementptr i8, i8* %9, i32 0
  %11 = bitcast i8* %10 to i32*
  %12 = load i32, i32* %11
  ret i32 %12
}

