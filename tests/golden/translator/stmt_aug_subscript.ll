; preamble omitted
define i32 @f(i8* %a, i32 %i) {
entry:
  %0 = alloca i8*
  store i8* %a, i8** %0
  %1 = alloca i32
  store i32 %i, i32* %1
  %2 = load i32, i32* %1
  %3 = load i8*, i8** %0
  %4 = getelementptr i8, i8* %3, i32 %2
  %5 = load i8, i8* %4
  %6 = sext i8 %5 to i32
  %7 = add i32 %6, 1
  %8 = trunc i32 %7 to i8
  store i8 %8, i8* %4
  ret i32 0
}

