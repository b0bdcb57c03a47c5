import c

def f() -> int:
    return c.LOut()
