import t

def f(a: t.CDouble, b: t.CFloat, n: int) -> int:
    c1 = a < b
    c2 = a == n
    c3 = a != 0.5
    c4 = b >= 1.0
    d = -b
    e = not a
    return 0
