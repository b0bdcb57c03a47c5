# kestavo-ir: --identity 0123456789abcdef
import t

def main() -> t.CInt:
    return later(2)

def later(x: t.CInt) -> t.CInt:
    return x
