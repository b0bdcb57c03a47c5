def main() -> int:
    g()
    return 0
