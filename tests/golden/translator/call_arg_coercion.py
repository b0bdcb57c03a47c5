import t

def takes(a: t.CInt64, b: t.CDouble, c: t.CInt8T, d: int) -> int:
    return 0

def main() -> int:
    takes(-1, 2, 300, 1 < 2)
    takes(1)
    x = malloc(16)
    return 0
