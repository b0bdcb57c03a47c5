# exit: 1
import t


def main() -> int:
    x: t.CInt = [1, 2
    return 0
