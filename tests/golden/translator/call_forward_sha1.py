# kestavo-ir: --identity 0123456789abcdef
def main() -> int:
    return step(1)

def step(n: int) -> int:
    return n + 1

def again() -> int:
    return step(2)
