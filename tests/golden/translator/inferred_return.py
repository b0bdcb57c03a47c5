import t

def widest(a: t.CInt64, b):
    if b:
        return b
    return a

def main() -> t.CInt:
    return 0
