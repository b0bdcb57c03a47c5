# exit: 0
import t


class Buf(Object):
    n: t.CInt = 0
    buf: t.CArray[t.CInt, 8]


class Bytes(CUnion):
    word: t.CUInt32T
    bytes: t.CArray[t.CUInt8T, 4]


def main() -> int:
    g: t.CArray[t.CArray[t.CInt, 3], 3]
    for i in range(3):
        for j in range(3):
            g[i][j] = i * 10 + j
    printf("%d %d %d\n", g[0][1], g[2][2], g[1][0])
    s = Buf()
    s.buf[3] = 9
    s.buf[4] = s.buf[3] + 1
    printf("%d %d\n", s.buf[3], s.buf[4])
    u = Bytes()
    u.word = 0x11223344
    printf("%d %d\n", u.bytes[0], u.bytes[3])
    u.bytes[3] = 0xAB
    printf("%x\n", u.word)
    return 0
