# exit: 0
# also runs under CPython (scripts/run-cpython): no pointer intrinsics
import t

def show(name: t.CPtr, v: int) -> int:
    printf("%s=%d\n", name, v)
    return 0

def main() -> int:
    a = 3
    b = 5
    show("lt", a < b)
    show("le", a <= 3)
    show("gt", a > b)
    show("ge", b >= 5)
    show("eq", a == 3)
    show("ne", a != 3)
    w: t.CInt64 = 5000000000
    show("wide", a < w)
    n: t.CInt8T = -1
    show("neg", n < a)
    p: t.CPtr = None
    show("null", p == None)
    show("chain", 1 < a < b)
    show("chain2", 1 < b < a)
    return 0
