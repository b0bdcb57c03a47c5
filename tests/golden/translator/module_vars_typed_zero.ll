; preamble omitted
@p = global i8* null
@q = global i32* null
@r = global i8* inttoptr (i64 16 to i8*)
@d = global double 1.500000e+00
@f = global float 2.000000e+00
@g = global double 0.0
@arr = global [4 x i32] zeroinitializer
@v = global i32 1
@u = global i32 9

