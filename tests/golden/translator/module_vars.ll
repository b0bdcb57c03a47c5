; preamble omitted
@x = global i32 3
@y = global i64 7
@counter = global i64 5
@w = global i8 0

