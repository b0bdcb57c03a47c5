; ModuleID = '0123456789abcdef'
target triple = "x86_64-pc-linux-gnu"

%"0123456789abcdef.Point" = type {i32, i32}
%"0123456789abcdef.Handle" = type opaque
%"fedcba9876543210.Tree" = type opaque

@counter = external global i64
@errno_value = external global i32

declare i64 @fedcba9876543210.Tree.size(%"fedcba9876543210.Tree"* %self)

