# exit: 0
import t


class Word(CUnion):
    bits: t.CUInt32T
    real: t.CFloat
    low: t.CUInt8T


def main() -> t.CInt:
    w: Word
    w.real = 1.0
    printf("%x\n", w.bits)
    w.bits = 0x40490fdb
    printf("%.4f %d\n", w.real, w.low & 255)
    return 0
