import t

N: t.CDefine = 16

def f() -> int:
    M: t.CDefine = 3
    arr: t.CArray[t.CInt, N]
    return N + M
