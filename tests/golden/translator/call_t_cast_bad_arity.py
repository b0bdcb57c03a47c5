import t

def f(a: int, b: int) -> int:
    c = t.CInt(a, b)
    return 0
