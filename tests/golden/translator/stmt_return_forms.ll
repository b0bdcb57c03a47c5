; preamble omitted
define i64 @g() {
entry:
  %0 = sext i32 0 to i64
  ret i64 %0
}

define i8* @h() {
entry:
  %0 = inttoptr i32 0 to i8*
  ret i8* %0
}

define double @k() {
entry:
  %0 = sitofp i32 1 to double
  ret double %0
}

define void @v() {
entry:
  ret void
}

