# exit: 0
import c
import t


def swap_bytes(p: t.CPtr, q: t.CPtr) -> t.CInt:
    tmp = c.Deref(p)
    c.DerefAs(p, c.Deref(q))
    c.DerefAs(q, tmp)
    return 0


def main() -> t.CInt:
    a: t.CInt8T = 3
    b: t.CInt8T = 9
    swap_bytes(c.Addr(a), c.Addr(b))
    printf("%d %d\n", a, b)
    x: t.CInt = 0
    y: t.CInt = 123456
    got = c.Load(c.Addr(x), c.Addr(y))
    printf("%d %d\n", x, got)
    return 0
