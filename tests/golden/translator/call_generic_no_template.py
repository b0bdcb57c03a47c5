def main() -> int:
    x = Box[int](1)
    return 0
