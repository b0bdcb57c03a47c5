import t

N: t.CDefine = 4294967304

def main() -> t.CInt:
    values: t.CArray[t.CInt, N]
    return 0
