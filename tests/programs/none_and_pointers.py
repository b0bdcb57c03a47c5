# exit: 0
import t


def nothing() -> t.CInt:
    return None


def main() -> int:
    x: t.CInt = None
    y: t.CInt64 = 5
    y = None
    d: t.CDouble = None
    s: t.CPtr = "abc"
    addr: t.CInt64 = t.CInt64T(s)
    back = t.CPtr(addr)
    printf("%d %lld %f %d %d\n", x, y, d, nothing(), back == s)
    return 0
