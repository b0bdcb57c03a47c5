# exit: 0
# also runs under CPython (scripts/run-cpython): no pointer intrinsics
import t

BIG: t.CDefine = 5000000000
SMALL: t.CDefine = 7

def main() -> t.CInt:
    x: t.CInt64 = BIG
    printf("%lld\n", x)
    printf("%lld\n", BIG + 1)
    y: t.CInt64 = SMALL
    printf("%lld %d\n", x - y, SMALL)
    return 0
