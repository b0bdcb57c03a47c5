# exit: 0
# Windows LONG and ULONG are 32 bits wide in every Windows ABI: a struct of
# them lays out as Windows headers do, and ULONG arithmetic wraps at 2^32.
import t


class Rect(CStruct):
    left: t.LONG
    top: t.LONG
    right: t.LONG
    bottom: t.LONG


def main() -> t.CInt:
    printf("%lld %lld %lld\n", t.LONG.__sizeof__(), t.ULONG.__sizeof__(), Rect.__sizeof__())
    n: t.ULONG = 4294967295
    n = n + 2
    printf("%u\n", n)
    m: t.LONG = -5
    printf("%d\n", m)
    return 0
