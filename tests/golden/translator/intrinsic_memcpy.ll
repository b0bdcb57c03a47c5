; preamble omitted
declare i8* @memcpy(i8* %d, i8* %s, i64 %n)

define i32 @main() {
entry:
  %0 = alloca i64
  %1 = alloca i64
  %2 = alloca i8*
  %3 = alloca i8*
  %4 = sext i32 1 to i64
  store i64 %4, i64* %0
  %5 = sext i32 2 to i64
  store i64 %5, i64* %1
  %6 = bitcast i8* null to i8*
  store i8* %6, i8** %2
  %7 = bitcast i8* null to i8*
  store i8* %7, i8** %3
  %8 = load i8*, i8** %3
  %9 = load i8*, i8** %2
  %10 = bitcast i8* %8 to i8*
  %11 = bitcast i8* %9 to i8*
  %12 = sext i32 8 to i64
  call void @llvm.memcpy(i8* %10, i8* %11, i64 %12, i1 false)
  %13 = load i8*, i8** %3
  %14 = load i8*, i8** %2
  %15 = load i64, i64* %0
  %16 = bitcast i8* %13 to i8*
  %17 = bitcast i8* %14 to i8*
  call void @llvm.memcpy(i8* %16, i8* %17, i64 %15, i1 false)
  %18 = load i8*, i8** %3
  %19 = load i8*, i8** %2
  %20 = bitcast i8* %18 to i8*
  %21 = bitcast i8* %19 to i8*
  %22 = call i8* @memcpy(i8* %20, i8* %21, i64 0)
  ret i32 0
}

declare void @llvm.memcpy(i8* %dst, i8* %src, i64 %len, i1 %isvolatile)

