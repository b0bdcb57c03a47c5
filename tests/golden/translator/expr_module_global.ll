define i32 @main() {
entry:
  %0 = load i8*, i8** @environ
  %1 = alloca i8*
  %2 = bitcast i8* %0 to i8*
  store i8* %2, i8** %1
  ret i32 0
}

