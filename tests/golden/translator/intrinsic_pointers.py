import c
import t


def main() -> t.CInt:
    wide: t.CInt64 = 7
    small: t.CInt8T = 1
    word: t.CInt = 5
    p: t.CPtr = c.Addr(wide)
    first = c.Deref(c.Addr(word))
    c.DerefAs(p, wide)
    c.DerefAs(p, small)
    copied = c.Load(c.Addr(word), c.Addr(word))
    return copied
