# exit: 0
# also runs under CPython (scripts/run-cpython): no pointer intrinsics
def classify(n: int) -> int:
    if n < 0:
        printf("%d negative\n", n)
    elif n == 0:
        printf("%d zero\n", n)
    elif n < 10:
        printf("%d small\n", n)
    else:
        printf("%d large\n", n)
    return 0

def sign(n: int) -> int:
    if n < 0:
        return -1
    else:
        return 1

def main() -> int:
    classify(-3)
    classify(0)
    classify(7)
    classify(42)
    printf("%d %d\n", sign(-9), sign(9))
    if 0:
        printf("never\n")
    return 0
