import t

def f() -> t.CInt:
    return 2
