import t

def never() -> t.CInt:
    return 0
