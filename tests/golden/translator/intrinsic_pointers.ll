; preamble omitted
define i32 @main() {
entry:
  %0 = alloca i64
  %1 = alloca i8
  %2 = alloca i32
  %3 = alloca i8*
  %4 = sext i32 7 to i64
  store i64 %4, i64* %0
  %5 = trunc i32 1 to i8
  store i8 %5, i8* %1
  store i32 5, i32* %2
  %6 = bitcast i64* %0 to i8*
  store i8* %6, i8** %3
  %7 = load i8, i32* %2
  %8 = alloca i8
  store i8 %7, i8* %8
  %9 = load i8*, i8** %3
  %10 = load i64, i64* %0
  %11 = bitcast i8* %9 to i64*
  store i64 %10, i64* %11
  %12 = load i8*, i8** %3
  %13 = load i8, i8* %1
  %14 = bitcast i8* %12 to i8*
  store i8 %13, i8* %14
  %15 = bitcast i32* %2 to i32*
  %16 = load i32, i32* %15
  %17 = bitcast i32* %2 to i32*
  store i32 %16, i32* %17
  %18 = alloca i32
  store i32 %16, i32* %18
  %19 = load i32, i32* %18
  ret i32 %19
}

