; preamble omitted
define i32 @f() {
entry:
  ret i32 0
}

