; preamble omitted
define i32 @f(i8* %p, i32* %q) {
entry:
  %0 = alloca i8*
  store i8* %p, i8** %0
  %1 = alloca i32*
  store i32* %q, i32** %1
  %2 = alloca [8 x i8]
  %3 = getelementptr [8 x i8], [8 x i8]* %2, i32 0, i32 2
  %4 = trunc i32 65 to i8
  store i8 %4, i8* %3
  %5 = getelementptr [8 x i8], [8 x i8]* %2, i32 0, i32 2
  %6 = load i8, i8* %5
  %7 = alloca i8
  store i8 %6, i8* %7
  %8 = load i8*, i8** %0
  %9 = getelementptr i8, i8* %8, i32 3
  %10 = load i8, i8* %9
  %11 = alloca i8
  store i8 %10, i8* %11
  %12 = load i32*, i32** %1
  %13 = getelementptr i32, i32* %12, i32 1
  store i32 7, i32* %13
  %14 = load i32*, i32** %1
  %15 = getelementptr i32, i32* %14, i32 1
  %16 = load i32, i32* %15
  ret i32 %16
}

