; preamble omitted
define i32 @f(i8* %p) {
entry:
  %0 = alloca i8*
  store i8* %p, i8** %0
  %1 = load i8*, i8** %0
  %2 = load i8, i8* %1
  %3 = sext i8 %2 to i32
  %4 = icmp eq i32 %3, 65
  br i1 %4, label %if.then.0, label %if.end.0
if.then.0:
  ret i32 1
if.end.0:
  ret i32 0
}

