# exit: 0
import t


class Num(Object):
    v: t.CInt = 0

    def __floordiv__(self, other: t.CInt) -> t.CInt:
        return 100 + other

    def __pow__(self, other: t.CInt) -> t.CInt:
        return 200 + other


def main() -> int:
    a = 7
    b = -7
    two = 2
    printf("%d %d %d %d\n", a // two, b // two, a // -2, b // -2)
    printf("%d %d %d\n", two ** 10, b ** 3, two ** 0)
    big: t.CInt64 = 3
    printf("%lld %d %d\n", big ** 39, two ** -1, (-1) ** -3)
    x: t.CDouble = -7.5
    printf("%f %f %f\n", x // 2.0, x ** 2, two ** 0.5)
    y = 17
    y //= 5
    z = 3
    z **= 4
    f: t.CDouble = 9.0
    f //= 2
    printf("%d %d %f\n", y, z, f)
    u: t.CUInt32T = 4294967295
    printf("%u\n", u // 2)
    n = Num(1)
    printf("%d %d\n", n // 5, n ** 6)
    printf("%d %d\n", 7 // 2, 2 ** 20)
    return 0
