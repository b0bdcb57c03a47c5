; preamble omitted
@.str.0 = unnamed_addr constant [1 x i8] c"\00"
@.str.1 = unnamed_addr constant [3 x i8] c"hi\00"
@.str.2 = unnamed_addr constant [3 x i8] c"hi\00"
@.str.3 = unnamed_addr constant [8 x i8] c"a\22b\5Cc\0A\09\00"
@.str.4 = unnamed_addr constant [7 x i8] c"héllo\00"

define i32 @main() {
entry:
  %0 = bitcast [1 x i8]* @.str.0 to i8*
  %1 = alloca i8*
  %2 = bitcast i8* %0 to i8*
  store i8* %2, i8** %1
  %3 = bitcast [3 x i8]* @.str.1 to i8*
  %4 = alloca i8*
  %5 = bitcast i8* %3 to i8*
  store i8* %5, i8** %4
  %6 = bitcast [3 x i8]* @.str.2 to i8*
  %7 = alloca i8*
  %8 = bitcast i8* %6 to i8*
  store i8* %8, i8** %7
  %9 = bitcast [8 x i8]* @.str.3 to i8*
  %10 = alloca i8*
  %11 = bitcast i8* %9 to i8*
  store i8* %11, i8** %10
  %12 = bitcast [7 x i8]* @.str.4 to i8*
  %13 = alloca i8*
  %14 = bitcast i8* %12 to i8*
  store i8* %14, i8** %13
  ret i32 0
}

