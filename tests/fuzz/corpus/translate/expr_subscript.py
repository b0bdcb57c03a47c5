import t

def f(p: t.CPtr, q: t.CPtr | t.CInt) -> int:
    buf: t.CArray[t.CChar, 8]
    buf[2] = 65
    a = buf[2]
    b = p[3]
    q[1] = 7
    return q[1]
