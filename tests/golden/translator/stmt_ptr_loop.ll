; preamble omitted
define i32 @count(i8* %s) {
entry:
  %0 = alloca i8*
  store i8* %s, i8** %0
  %1 = alloca i32
  store i32 0, i32* %1
  %2 = load i8*, i8** %0
  %3 = alloca i8
  %4 = alloca i32
  store i32 0, i32* %4
  br label %ptr.cond.0
ptr.cond.0:
  %5 = load i32, i32* %4
  %6 = getelementptr i8, i8* %2, i32 %5
  %7 = load i8, i8* %6
  %8 = icmp eq i8 %7, 0
  br i1 %8, label %ptr.end.0, label %ptr.body.0
ptr.body.0:
  store i8 %7, i8* %3
  %9 = load i32, i32* %1
  %10 = add i32 %9, 1
  store i32 %10, i32* %1
  br label %ptr.incr.0
ptr.incr.0:
  %11 = add i32 %5, 1
  store i32 %11, i32* %4
  br label %ptr.cond.0
ptr.end.0:
  %12 = load i32, i32* %1
  ret i32 %12
}

