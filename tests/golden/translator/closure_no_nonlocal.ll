; preamble omitted
@limit = global i32 3

define i32 @main() {
entry:
  %0 = call i8* @malloc(i64 16)
  %1 = bitcast i32 (i8*)* @__closure_get to i8*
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

define i32 @__closure_get(i8* %env) {
entry:
  %0 = alloca i8*
  store i8* %env, i8** %0
  %1 = load i32, i32* @limit
  ret i32 %1
}

