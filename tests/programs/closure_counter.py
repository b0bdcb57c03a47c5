# exit: 0
import t


def main() -> t.CInt:
    n = 5

    def inc():
        nonlocal n
        n = n + 1
        return n

    a = inc()
    b = inc()
    printf("%d %d %d\n", a, b, n)
    return 0
