# exit: 0
# also runs under CPython (scripts/run-cpython): no pointer intrinsics
import t

def area(r: t.CDouble) -> t.CDouble:
    return 3.5 * r * r

def main() -> int:
    d: t.CDouble = 2.5
    f: t.CFloat = 1.25
    printf("%f %f\n", d, f)
    printf("%f\n", d * 2 + f)
    printf("%f\n", d / 4)
    printf("%f\n", -d)
    printf("%f\n", area(2))
    e = d
    e += 1
    e *= 2
    e -= 0.5
    e /= 2
    printf("%f\n", e)
    n = 7
    printf("%f\n", n + 0.5)
    if d > 2.0:
        printf("d > 2\n")
    if d < f:
        printf("wrong\n")
    else:
        printf("d >= f\n")
    if d == 2.5:
        printf("eq\n")
    if d != 2.5:
        printf("wrong\n")
    printf("%f\n", 7.5 % 2.0)
    printf("%.3f\n", 0.1)
    return 0
