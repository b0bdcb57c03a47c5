; preamble omitted
declare i32 @puts(i8* %s)

