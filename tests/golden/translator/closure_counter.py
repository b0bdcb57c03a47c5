# kestavo-ir: --identity 0123456789abcdef
import t


def main() -> t.CInt:
    n = 5

    def inc():
        nonlocal n
        n = n + 1
        return n

    inc()
    return inc()
