; preamble omitted
define i32 @"0123456789abcdef.first"() {
entry:
  %0 = call i8* @malloc(i64 16)
  %1 = bitcast i32 (i8*)* @"0123456789abcdef.__closure_step" to i8*
  %2 = bitcast i8* %0 to i8**
  store i8* %1, i8** %2
  %3 = getelementptr i8, i8* %0, i32 8
  %4 = bitcast i8* %3 to i8**
  store i8* null, i8** %4
  %5 = alloca i8*
  store i8* %0, i8** %5
  %6 = load i8*, i8** %5
  %7 = bitcast i8* %6 to i8**
  %8 = load i8*, i8** %7
  %9 = getelementptr i8, i8* %6, i32 8
  %10 = bitcast i8* %9 to i8**
  %11 = load i8*, i8** %10
  %12 = bitcast i8* %8 to i32 (i8*)*
  %13 = call i32 %12(i8* %11)
  ret i32 %13
}

define i32 @"0123456789abcdef.second"() {
entry:
  %0 = call i8* @malloc(i64 16)
  %1 = bitcast i32 (i8*)* @"0123456789abcdef.__closure_step.1" to i8*
  %2 = bitcast i8* %0 to i8**
  store i8* %1, i8** %2
  %3 = getelementptr i8, i8* %0, i32 8
  %4 = bitcast i8* %3 to i8**
  store i8* null, i8** %4
  %5 = alloca i8*
  store i8* %0, i8** %5
  %6 = call i8* @malloc(i64 16)
  %7 = bitcast i32 (i8*)* @"0123456789abcdef.__closure_step.2" to i8*
  %8 = bitcast i8* %6 to i8**
  store i8* %7, i8** %8
  %9 = getelementptr i8, i8* %6, i32 8
  %10 = bitcast i8* %9 to i8**
  store i8* null, i8** %10
  store i8* %6, i8** %5
  %11 = load i8*, i8** %5
  %12 = bitcast i8* %11 to i8**
  %13 = load i8*, i8** %12
  %14 = getelementptr i8, i8* %11, i32 8
  %15 = bitcast i8* %14 to i8**
  %16 = load i8*, i8** %15
  %17 = bitcast i8* %13 to i32 (i8*)*
  %18 = call i32 %17(i8* %16)
  ret i32 %18
}

define i32 @"0123456789abcdef.__closure_step"(i8* %env) {
entry:
  %0 = alloca i8*
  store i8* %env, i8** %0
  ret i32 1
}

define i32 @"0123456789abcdef.__closure_step.1"(i8* %env) {
entry:
  %0 = alloca i8*
  store i8* %env, i8** %0
  ret i32 2
}

define i32 @"0123456789abcdef.__closure_step.2"(i8* %env) {
entry:
  %0 = alloca i8*
  store i8* %env, i8** %0
  ret i32 3
}

