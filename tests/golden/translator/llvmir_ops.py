import c
import t


def main() -> t.CInt:
    a: t.CInt = 2
    b: t.CInt = 3
    r: t.CInt = 0
    x: t.CDouble = 1.5
    y: t.CDouble = 2.5
    c8: t.CInt8T = 7
    w: t.CInt64 = 0
    c.LLVMIR(f"{c.LOut(r)} = add i32 {c.LInp(a)}, {c.LInp(b)}")
    lt = c.LLVMIR(f"fcmp olt double {c.LInp(x)}, {c.LInp(y)}")
    odd = c.LLVMIR(f"fcmp weird double {c.LInp(x)}, {c.LInp(y)}")
    eq = c.LLVMIR(f"icmp whatever i32 {c.LInp(a)}, {c.LInp(b)}")
    c.LLVMIR(f"{c.LOut(w)} = zext i8 {c.LInp(c8)} to i64", t.CInt64T)
    narrow = c.LLVMIR(f"zext i8 {c.LInp(c8)} to i32")
    c.LLVMIR(f"store i32 {c.LInp(b)}, i32* {c.LOut(r)}")
    mixed = c.LLVMIR(f"add i64 {c.LInp(w)}, {c.LInp(a)}")
    return r
