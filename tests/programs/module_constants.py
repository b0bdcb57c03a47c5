# exit: 0
import t

SHIFT: t.CDefine = 4
SIZE: t.CDefine = (1 << SHIFT) * 2 + 1
MASK: t.CInt64 = ~(-1 << 40)
NEG: t.CInt = -(SIZE - 40) // 3
GREETING: t.CPtr = "hello"
RATIO: t.CDouble = -2.5 * 4
HALF: t.CFloat = 1 / 2.0
BYTE: t.CUInt8T = 0x1FF
plain = 1 << 33
text = "plain"
table: t.CArray[t.CInt, SIZE]


def main() -> int:
    printf("%d %lld %d\n", SIZE, MASK, NEG)
    printf("%s %f %f %d\n", GREETING, RATIO, HALF, BYTE)
    table[SIZE - 1] = 7
    printf("%lld %s %d\n", plain, text, table[32])
    return 0
