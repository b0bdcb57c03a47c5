import t

def f(x: t.CInt64, y: int) -> int:
    a = not y
    b = -x
    c = ~y
    d = +y
    return 0
