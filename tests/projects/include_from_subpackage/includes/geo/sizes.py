import t

def double(x: t.CInt) -> t.CInt:
    return x + x
