# exit: 0
import t

def main() -> int:
    b: t.CInt8T = -3
    s: t.CInt16T = 1234
    i: int = -70000
    w: t.CInt64 = 9000000000
    f: t.CFloat = 0.5
    d: t.CDouble = -1.75
    p: t.CPtr = "text"
    ch: t.CChar = 90
    printf("%d %d %d %lld\n", b, s, i, w)
    printf("%f %f\n", f, d)
    printf("%s %s\n", p, "literal")
    printf("%c %d %d\n", ch, 1 < 2, 2 < 1)
    printf("%d%%\n", 50)
    print("print goes to printf\n")
    printf("%x %o\n", 255, 8)
    return 0
