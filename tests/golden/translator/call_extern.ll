; preamble omitted
@.str.0 = unnamed_addr constant [3 x i8] c"hi\00"
@.str.1 = unnamed_addr constant [4 x i8] c"abc\00"

declare i32 @puts(i8* %s)

declare i64 @strlen(i8* %s)

define i32 @main() {
entry:
  %0 = bitcast [3 x i8]* @.str.0 to i8*
  %1 = bitcast i8* %0 to i8*
  %2 = call i32 @puts(i8* %1)
  %3 = bitcast [4 x i8]* @.str.1 to i8*
  %4 = bitcast i8* %3 to i8*
  %5 = call i64 @strlen(i8* %4)
  %6 = alloca i64
  store i64 %5, i64* %6
  ret i32 0
}

