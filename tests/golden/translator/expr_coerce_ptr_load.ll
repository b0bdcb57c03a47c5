; preamble omitted
define i32 @f(i8* %p) {
entry:
  %0 = alloca i8*
  store i8* %p, i8** %0
  %1 = alloca i32
  %2 = load i8*, i8** %0
  %3 = load i32, i8* %2
  store i32 %3, i32* %1
  %4 = load i32, i32* %1
  ret i32 %4
}

