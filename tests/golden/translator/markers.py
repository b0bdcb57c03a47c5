# kestavo-ir: --identity 0123456789abcdef
import t

def puts(s: t.CPtr) -> t.CInt | t.CExtern:
    pass

def on_event() -> t.State:
    pass

def api(x: t.CInt64) -> t.CInt64 | t.CExport:
    return x

def main() -> t.CInt:
    return 0
