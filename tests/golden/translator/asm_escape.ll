; preamble omitted
define i32 @main() {
entry:
  call void asm sideeffect inteldialect "nop\0A\09nop # a \22quoted\22 \5C comment", ""()
  call void asm sideeffect inteldialect "nop # {braces}\0A\09nop", ""()
  ret i32 0
}

