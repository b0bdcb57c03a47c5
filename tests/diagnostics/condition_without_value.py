# exit: 1
import t


def main() -> int:
    x: t.CInt = 1
    if (x if x else 2):
        x = 3
    return 0
