def main() -> int:
    x = 5
    x = 7000000000
    return x
