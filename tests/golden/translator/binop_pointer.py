import t

def f(p: t.CPtr, q: t.CPtr) -> int:
    a = p - 1
    b = 1 - p
    c = p + 4
    d = p - q
    return 0
