; preamble omitted
%"Box" = type {i32}

define i32 @main() {
entry:
  %0 = alloca %"Box"
  ret i32 0
}

