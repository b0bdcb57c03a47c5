; preamble omitted
%"Empty" = type {i8}

define %"Empty" @keep(%"Empty" %e) {
entry:
  %0 = alloca %"Empty"
  store %"Empty" %e, %"Empty"* %0
  %1 = load %"Empty", %"Empty"* %0
  ret %"Empty" %1
}

define i32 @main() {
entry:
  %0 = alloca %"Empty"
  ret i32 0
}

