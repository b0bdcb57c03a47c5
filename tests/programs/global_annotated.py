# exit: 0
import t

x: int = 1
total: t.CInt64 = 0

def set_and_count() -> int:
    global x
    x: int = 9
    for x in range(3):
        pass
    return x

def accumulate() -> t.CInt64:
    global total
    total: t.CInt64 = 5000000000
    for total in range(4):
        pass
    total += 10
    return total

def main() -> t.CInt:
    r = set_and_count()
    printf("%d %d\n", r, x)
    printf("%lld %lld\n", accumulate(), total)
    return 0
