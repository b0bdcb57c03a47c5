import t

def puts(s: t.CPtr) -> t.CInt | t.CExtern:
    pass

def strlen(s: t.CPtr) -> t.CInt64 | t.CExtern:
    pass

def main() -> int:
    puts("hi")
    n = strlen("abc")
    return 0
