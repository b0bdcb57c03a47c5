; preamble omitted
declare i32 @puts(i8* %s)

declare void @on_event()

define i64 @api(i64 %x) {
entry:
  %0 = alloca i64
  store i64 %x, i64* %0
  %1 = load i64, i64* %0
  ret i64 %1
}

define i32 @main() {
entry:
  ret i32 0
}

