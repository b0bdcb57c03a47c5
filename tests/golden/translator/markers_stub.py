# kestavo-ir: --mode 1 --identity 0123456789abcdef
import t

def puts(s: t.CPtr) -> t.CInt | t.CExtern:
    pass

def api(x: t.CInt64) -> t.CInt64 | t.CExport:
    return x

def helper():
    return 1
