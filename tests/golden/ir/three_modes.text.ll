@counter = global i64 5

define i32 @"0123456789abcdef.area"(%"0123456789abcdef.Point"* %p) {
entry:
  %0 = getelementptr %"0123456789abcdef.Point", %"0123456789abcdef.Point"* %p, i32 0, i32 0
  %1 = load i32, i32* %0
  %2 = getelementptr %"0123456789abcdef.Point", %"0123456789abcdef.Point"* %p, i32 0, i32 1
  %3 = load i32, i32* %2
  %4 = mul i32 %1, %3
  ret i32 %4
}

