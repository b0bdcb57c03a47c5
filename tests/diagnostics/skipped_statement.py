# exit: 0
import t


def main() -> int:
    x: t.CInt = 1
    del x
    return 0
