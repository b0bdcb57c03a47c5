import t

def triple(x: t.CInt) -> t.CInt:
    return x * 3
