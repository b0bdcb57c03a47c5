def items() -> int:
    return 0

def main() -> int:
    for x in items():
        pass
    return 0
