# exit: 0
# also runs under CPython (scripts/run-cpython): no pointer intrinsics
import t

counter = 0
total: t.CInt64 = 10
limit = 3

def bump(n: int) -> int:
    global counter
    counter = counter + n
    return counter

def grow() -> t.CInt64:
    global total
    total += 5
    total *= 2
    return total

def main() -> int:
    bump(2)
    bump(5)
    printf("%d\n", counter)
    printf("%lld\n", grow())
    printf("%lld\n", total)
    printf("%d\n", limit)
    return 0
