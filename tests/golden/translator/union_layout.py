# kestavo-ir: --identity 0123456789abcdef
import t


class Pair(CStruct):
    a: t.CInt64T
    b: t.CInt64T


class Mixed(CUnion):
    small: t.CInt8T
    real: t.CDouble
    pair: Pair


def main() -> t.CInt:
    m: Mixed
    m.real = 2.5
    m.small = 1
    return m.small
