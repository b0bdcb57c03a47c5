# kestavo-ir: --identity 0123456789abcdef
import t


def first() -> t.CInt:
    def step():
        return 1

    return step()


def second() -> t.CInt:
    def step():
        return 2

    def step():
        return 3

    return step()
