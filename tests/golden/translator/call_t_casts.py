import t

def f(x: int, p: t.CPtr, d: t.CDouble) -> int:
    a = t.CInt8T(x)
    b = t.CInt64T(x)
    c = t.CInt(p, t.CPtr)
    e = t.CInt(x, t.CPtr)
    g = t.CDouble(x)
    h = t.CInt(d)
    k = t.CFloat(d)
    m = t.CDouble(k)
    n = t.CPtr(x)
    q = t.CInt64(p)
    return 0
