import t
N: t.CDefine = 16
M: t.CDefine | t.CInt = 3
buf: t.CArray[t.CChar, N]

def main() -> t.CInt:
    return N + M
