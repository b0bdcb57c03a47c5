def main() -> int:
    break
    return 0
