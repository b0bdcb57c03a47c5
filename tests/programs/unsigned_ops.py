# exit: 0
import t


def half(x: t.CUInt32T) -> t.CUInt32T:
    return x / 2


def main() -> int:
    u: t.CUInt32T = 4294967295
    s: t.CInt = -1
    printf("%d %d\n", u > 1, s > 1)
    printf("%u %u %u\n", u / 2, u % 10, u >> 28)
    printf("%d %d\n", s / 2, s >> 28)
    b: t.CUInt8T = 200
    c: t.CInt8T = -56
    wide: t.CInt64 = b
    printf("%lld %lld %d\n", wide, t.CInt64T(c), b + b)
    printf("%f %u\n", t.CDouble(u), half(u))
    big: t.CSizeT = 18446744073709551615
    printf("%d %llu\n", big > 0, big / 3)
    # int compared with unsigned int: converted to unsigned, as in C.
    printf("%d\n", s < u)
    wd: DWORD = 3000000000
    printf("%u\n", wd + wd)
    return 0
