import c
import t


class Box(CStruct):
    v: t.CInt


def main() -> t.CInt:
    b: Box
    c.Addr(b.v)
    c.Deref()
    c.Load(b)
    c.DerefAs(2.5, 1)
    return 0
