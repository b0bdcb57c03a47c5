# kestavo-ir: --no-llc
import t


def main() -> t.CInt:
    n: t.CInt64 = t.CUInt8T.__sizeof__()
    return 0
