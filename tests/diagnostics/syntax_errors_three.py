# exit: 1
import t


def main() -> t.CInt
    x: t.CInt = (1 + )
    y = = 2
    return 0
