import t


def fib(n: t.CInt64) -> t.CInt64:
    if n < 2:
        return n
    return fib(n - 1) + fib(n - 2)


def main() -> t.CInt:
    printf("fib(35) = %lld\n", fib(35))
    return 0
