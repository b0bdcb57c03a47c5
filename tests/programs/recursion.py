# exit: 0
# also runs under CPython (scripts/run-cpython): no pointer intrinsics
import t

def fib(n: int) -> int:
    if n < 2:
        return n
    return fib(n - 1) + fib(n - 2)

def fact(n: t.CInt64) -> t.CInt64:
    if n <= 1:
        return 1
    return n * fact(n - 1)

def ack(m: int, n: int) -> int:
    if m == 0:
        return n + 1
    if n == 0:
        return ack(m - 1, 1)
    return ack(m - 1, ack(m, n - 1))

def main() -> int:
    printf("%d\n", fib(20))
    printf("%lld\n", fact(20))
    printf("%d\n", ack(2, 3))
    return 0
