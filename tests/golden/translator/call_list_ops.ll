; preamble omitted
define i64 @f(i8* %xs) {
entry:
  %0 = alloca i8*
  store i8* %xs, i8** %0
  %1 = load i8*, i8** %0
  %2 = getelementptr i64, i8* %1, i32 0
  %3 = load i8*, i64* %2
  %4 = getelementptr i64, i8* %1, i32 4
  %5 = load i64, i64* %4
  %6 = sext i32 1 to i64
  %7 = mul i64 %6, %5
  %8 = getelementptr i8, i8* %3, i64 %7
  %9 = load i8*, i8* %8
  %10 = alloca i8*
  %11 = bitcast i8* %9 to i8*
  store i8* %11, i8** %10
  %12 = load i8*, i8** %0
  %13 = load i8*, i8** %10
  %14 = getelementptr i64, i8* %12, i32 0
  %15 = load i8*, i64* %14
  %16 = getelementptr i64, i8* %12, i32 4
  %17 = load i64, i64* %16
  %18 = sext i32 2 to i64
  %19 = mul i64 %18, %17
  %20 = getelementptr i8, i8* %15, i64 %19
  %21 = bitcast i8* %13 to i8*
  store i8* %21, i8* %20
  %22 = load i8*, i8** %0
  %23 = getelementptr i64, i8* %22, i32 1
  %24 = load i64, i64* %23
  %25 = sub i64 %24, 1
  store i64 %25, i64* %23
  %26 = getelementptr i64, i8* %22, i32 0
  %27 = load i8*, i64* %26
  %28 = getelementptr i64, i8* %22, i32 4
  %29 = load i64, i64* %28
  %30 = mul i64 %25, %29
  %31 = getelementptr i8, i8* %27, i64 %30
  %32 = load i8*, i8* %31
  %33 = alloca i8*
  %34 = bitcast i8* %32 to i8*
  store i8* %34, i8** %33
  %35 = load i8*, i8** %0
  %36 = getelementptr i64, i8* %35, i32 1
  store i64 0, i64* %36
  %37 = load i8*, i8** %0
  %38 = getelementptr i64, i8* %37, i32 5
  store i64 0, i64* %38
  %39 = alloca i8*
  %40 = bitcast i8* %37 to i8*
  store i8* %40, i8** %39
  %41 = load i8*, i8** %0
  %42 = getelementptr i64, i8* %41, i32 1
  %43 = load i64, i64* %42
  ret i64 %43
}

