# exit: 0
import t

def main() -> t.CInt:
    i: t.CInt64 = -1
    for i in range(3):
        printf("%lld ", i)
    printf("after %lld\n", i)
    wide: t.CInt64 = 5000000000
    for wide in range(2, 8, 3):
        printf("%lld ", wide)
    printf("after %lld\n", wide)
    d: t.CDouble = 0.5
    for d in range(2):
        printf("%.1f ", d)
    printf("after %.1f\n", d)
    code: t.CInt64 = -1
    for code in "AB":
        printf("%lld ", code)
    printf("after %lld\n", code)
    small: t.CChar = 0
    for small in range(120, 124):
        printf("%d ", small)
    printf("\n")
    return 0
