# exit: 1
import t


def main() -> int:
    buffer: t.CArray[t.CChar, 0] = 0
    return 0
