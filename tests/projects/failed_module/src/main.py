import t

def main() -> t.CInt:
    printf("never linked\n")
    return 0
