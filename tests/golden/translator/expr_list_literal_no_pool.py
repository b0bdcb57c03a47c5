def main() -> int:
    xs = [1, 2, 3]
    return 0
