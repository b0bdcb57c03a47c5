# exit: 0
import t


def main() -> int:
    printf("%lld %lld\n", 1 << 40, 1 << 31)
    printf("%lld %lld\n", 100000 * 100000, -2147483647 - 10)
    printf("%lld\n", (1 << 40) + 1)
    printf("%d %d\n", 3 + 4, 1 << 3)
    big: t.CInt64 = 1 << 33
    printf("%lld\n", big)
    x: t.CInt64 = 1
    printf("%lld\n", x << 40)
    return 0
