import t


def main() -> t.CInt:
    nonlocal n
    n = 1
    return 0
