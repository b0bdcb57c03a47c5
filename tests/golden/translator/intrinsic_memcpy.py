import t


def memcpy(d: t.CPtr, s: t.CPtr, n: t.CSizeT) -> t.CPtr | t.CExtern:
    pass


def main() -> t.CInt:
    a: t.CInt64 = 1
    b: t.CInt64 = 2
    src: t.CPtr = None
    dst: t.CPtr = None
    memcpy(dst, src, 8)
    memcpy(dst, src, a)
    memcpy(dst, src)
    return 0
