# exit: 0
# also runs under CPython (scripts/run-cpython): no pointer intrinsics
# range() with a negative step counts down to just above the stop, a step
# known only at run time picks the direction by its sign.
import t

def count(start: t.CInt, stop: t.CInt, step: t.CInt) -> t.CInt:
    n: t.CInt = 0
    for i in range(start, stop, step):
        printf("%d ", i)
        n = n + 1
    printf("(%d)\n", n)
    return n

def main() -> t.CInt:
    for i in range(5, 0, -1):
        printf("%d ", i)
    printf("\n")
    for j in range(10, -10, -7):
        printf("%d ", j)
    printf("\n")
    for k in range(0, 5, -1):
        printf("never %d\n", k)
    big: t.CInt64 = 4294967298
    for w in range(big, big - 3, -1):
        printf("%lld ", w)
    printf("\n")
    count(3, -4, -2)
    count(-4, 3, 2)
    count(1, 1, -1)
    return 0
