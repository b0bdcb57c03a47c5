import c
import t


def main() -> t.CInt:
    a: t.CInt = 2
    c.LLVMIR("ret void")
    c.LLVMIR("%__OP0__ = add i32 %__OP1__, %__OP2__")
    c.LLVMIR(f"trunc i32 {c.LInp(a)} to i64", t.CInt64T)
    return a
