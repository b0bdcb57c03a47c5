import t

def f(x: int) -> int:
    p = (t.CPtr | t.CInt)(x)
    return 0
