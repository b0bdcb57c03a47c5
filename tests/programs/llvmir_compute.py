# exit: 0
import c
import t


def add3(a: t.CInt, b: t.CInt, k: t.CInt) -> t.CInt:
    r: t.CInt = 0
    c.LLVMIR(f"{c.LOut(r)} = add i32 {c.LInp(a)}, {c.LInp(b)}", t.CInt)
    c.LLVMIR(f"{c.LOut(r)} = mul i32 {c.LInp(r)}, {c.LInp(k)}", t.CInt)
    return r


def widen(v: t.CInt8T) -> t.CInt64:
    w: t.CInt64 = 0
    c.LLVMIR(f"{c.LOut(w)} = zext i8 {c.LInp(v)} to i64", t.CInt64T)
    return w


def main() -> t.CInt:
    printf("%d\n", add3(2, 3, 4))
    printf("%lld\n", widen(t.CInt8T(200)))
    # A truth value stored into an integer variable reads 1.
    less: t.CInt = 0
    c.LLVMIR(f"{c.LOut(less)} = icmp slt i32 {c.LInp(add3(1, 1, 1))}, {c.LInp(3)}")
    more: t.CInt = 0
    c.LLVMIR(f"{c.LOut(more)} = icmp sgt i32 {c.LInp(add3(1, 1, 1))}, {c.LInp(3)}")
    printf("%d %d\n", less, more)
    return 0
