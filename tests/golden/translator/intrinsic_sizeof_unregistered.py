# kestavo-ir: --no-llc
import t


def main() -> t.CInt:
    n: t.CInt64 = Missing.__sizeof__()
    return 0
