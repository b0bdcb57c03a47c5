# kestavo-ir: --identity 0123456789abcdef
def main() -> int:
    printf("x\n")
    return 0
