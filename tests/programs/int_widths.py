# exit: 0
import t

def main() -> int:
    a: t.CInt8T = 100
    b: t.CInt16T = 30000
    c: t.CInt64 = 5000000000
    d: int = 7
    big = a + b + c + d
    printf("%lld\n", big)
    w: t.CInt8T = 300
    printf("%d\n", w)
    n: t.CInt8T = -5
    m: t.CInt64 = n
    printf("%lld\n", m)
    s: t.CInt16T = 70000
    printf("%d\n", s)
    x = 5
    x = 7000000000
    printf("%d\n", x)
    y: t.CInt64 = 1
    y = y << 40
    printf("%lld\n", y)
    z: t.CUInt8T = 200
    printf("%d\n", z)
    return 0
