# exit: 1
# kestavo: --warnings-as-errors
import t


def main() -> int:
    x: t.CInt = 1
    del x
    while x < 3:
        x = x + 1
    else:
        x = 0
    return 0
