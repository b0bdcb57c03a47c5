# exit: 0
# A C function declared with `*args` is variadic: the extra arguments are
# passed with C's promotions (a double stays a double, a narrow integer is
# widened), and the declaration and every call say `...`.
import t


def snprintf(buf: t.CPtr, size: t.CSizeT, fmt: t.CPtr, *args) -> t.CInt | t.CExtern:
    pass


def puts(s: t.CPtr) -> t.CInt | t.CExtern:
    pass


def main() -> t.CInt:
    buf: t.CPtr = malloc(64)
    small: t.CInt8T = -3
    d: t.CDouble = 2.5
    big: t.CInt64 = 5000000000
    n = snprintf(buf, 64, "%d %.2f %lld %s", small, d, big, "end")
    puts(buf)
    printf("%d\n", n)
    snprintf(buf, 64, "none")
    puts(buf)
    return 0
