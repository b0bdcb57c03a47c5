def main() -> int:
    a = 2147483647
    b = 2147483648
    c = -2147483649
    d = True
    return 0
