; preamble omitted
define i32 @f(i8* %p, i8* %q) {
entry:
  %0 = alloca i8*
  store i8* %p, i8** %0
  %1 = alloca i8*
  store i8* %q, i8** %1
  %2 = load i8*, i8** %0
  %3 = ptrtoint i8* %2 to i64
  %4 = sext i32 1 to i64
  %5 = sub i64 %3, %4
  %6 = inttoptr i64 %5 to i8*
  %7 = alloca i8*
  %8 = bitcast i8* %6 to i8*
  store i8* %8, i8** %7
  %9 = load i8*, i8** %0
  %10 = ptrtoint i8* %9 to i64
  %11 = sext i32 1 to i64
  %12 = sub i64 %11, %10
  %13 = inttoptr i64 %12 to i8*
  %14 = alloca i8*
  %15 = bitcast i8* %13 to i8*
  store i8* %15, i8** %14
  %16 = load i8*, i8** %0
  %17 = ptrtoint i8* %16 to i64
  %18 = sext i32 4 to i64
  %19 = add i64 %17, %18
  %20 = inttoptr i64 %19 to i8*
  %21 = alloca i8*
  %22 = bitcast i8* %20 to i8*
  store i8* %22, i8** %21
  %23 = load i8*, i8** %1
  %24 = load i8*, i8** %0
  %25 = ptrtoint i8* %23 to i64
  %26 = ptrtoint i8* %24 to i64
  %27 = sub i64 %26, %25
  %28 = alloca i64
  store i64 %27, i64* %28
  ret i32 0
}

