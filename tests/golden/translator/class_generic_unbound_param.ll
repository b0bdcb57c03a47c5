; preamble omitted
%"Node[T]" = type {i32, i8*}

define i32 @main() {
entry:
  %0 = alloca %"Node[T]"
  ret i32 0
}

