; ModuleID = 'main'
target triple = "x86_64-pc-linux-gnu"

declare i32 @printf(i8* %fmt, ...)

declare i8* @malloc(i64 %size)

define i32 @main() {
entry:
  call void asm sideeffect inteldialect "nop\0A\09nop # a \22quoted\22 \5C comment", ""()
  call void asm sideeffect inteldialect "nop # {braces}\0A\09nop", ""()
  ret i32 0
}

