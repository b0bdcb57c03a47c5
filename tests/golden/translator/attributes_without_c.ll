; preamble omitted
define i32 @fast() {
entry:
  ret i32 1
}

