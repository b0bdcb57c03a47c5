import t

def f(b: t.CInt8T, s: t.CInt16T, w: t.CInt64, fl: t.CFloat, d: t.CDouble, p: t.CPtr) -> int:
    printf("%d %d %lld %f %f %s %d\n", b, s, w, fl, d, p, 1 < 2)
    printf("plain\n")
    return 0
