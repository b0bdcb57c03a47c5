# exit: 0
# A local first annotated in both branches of an if (found by scripts/difftest):
# its one slot must dominate both branches and the code after them.
import t

def count(flag: t.CInt) -> t.CInt:
    if flag:
        w: t.CInt = 10
        while w < 12:
            w = w + 1
    else:
        w: t.CInt = 20
        while w < 23:
            w = w + 1
    return w

def main() -> t.CInt:
    printf("%d %d\n", count(1), count(0))
    return 0
