# exit: 1
# A parameter named twice would be one slot for two arguments: the parser
# stops at the second name, in any parameter list.
import t


def f(p: t.CPtr, q: t.CInt, q: t.CPtr) -> t.CInt:
    return 0


def main() -> t.CInt:
    return f(None, 1, None)
