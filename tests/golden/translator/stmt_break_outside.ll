; preamble omitted
define i32 @main() {
entry:
  br label %dead.0
dead.0:
  ret i32 0
}

