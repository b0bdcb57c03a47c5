# exit: 0
import t

i: t.CInt = 100
n: t.CInt = 0


def count_global() -> t.CInt:
    global n
    for n in range(3):
        pass
    return n


def main() -> int:
    total = 0
    for i in range(5):
        total += i
        i = 100
    printf("%d %d\n", total, i)
    big: t.CInt64 = 2147483647
    steps = 0
    for k in range(big - 2, big + 2):
        steps += 1
    printf("%d %lld\n", steps, k)
    last: t.CInt64 = 0
    for w in range(4294967296, 4294967299):
        last = w
    printf("%lld\n", last)
    printf("%d\n", count_global())
    printf("%d\n", main_global())
    return 0


def main_global() -> t.CInt:
    return i
