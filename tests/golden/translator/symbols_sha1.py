# kestavo-ir: --identity 0123456789abcdef
def step(a) -> int:
    return a

def main() -> int:
    return step(1)
