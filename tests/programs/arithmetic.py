# exit: 0
import t

def main() -> int:
    printf("%d %d %d %d\n", 7 / 2, -7 / 2, -7 % 2, 7 % -2)
    printf("%d %d %d\n", 1 << 10, -16 >> 2, 6 & 3)
    printf("%d %d %d\n", 6 | 3, 6 ^ 3, ~5)
    a: t.CInt8T = 100
    big: t.CInt64 = 3000000000
    printf("%lld\n", a + big)
    buf: t.CPtr = malloc(8)
    buf[0] = 10
    buf[1] = 20
    q = buf + 1
    printf("%d %lld\n", q[0], q - buf)
    r = q - 1
    printf("%d\n", r[0])
    x = 10
    x -= 3
    x *= 4
    x %= 5
    x <<= 3
    x |= 1
    x ^= 2
    x &= 14
    x >>= 1
    printf("%d\n", x)
    return 0
