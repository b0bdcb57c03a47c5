import t

def f(x: t.CFloat) -> int:
    a = 1 + 2.5
    b = x + 1
    c = x * x
    d = 7.0 % 2.0
    return 0
