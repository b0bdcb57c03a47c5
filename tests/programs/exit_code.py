# exit: 42
def main() -> int:
    return 40 + 2
