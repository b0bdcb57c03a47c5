; preamble omitted
@.str.0 = unnamed_addr constant [3 x i8] c"a\0A\00"
@.str.1 = unnamed_addr constant [3 x i8] c"b\0A\00"
@.str.2 = unnamed_addr constant [2 x i8] c"c\00"

define i32 @f(i32 %obj) {
entry:
  %0 = alloca i32
  store i32 %obj, i32* %0
  %1 = bitcast [3 x i8]* @.str.0 to i8*
  %2 = call i32 (i8*, ...) @printf(i8* %1)
  %3 = bitcast [3 x i8]* @.str.1 to i8*
  %4 = call i32 (i8*, ...) @printf(i8* %3)
  %5 = bitcast [2 x i8]* @.str.2 to i8*
  %6 = alloca i8*
  %7 = bitcast i8* %5 to i8*
  store i8* %7, i8** %6
  %8 = load i8*, i8** %6
  %9 = load i32, i32* %0
  %10 = call i32 (i8*, ...) @printf(i8* %8, i32 %9)
  ret i32 0
}

