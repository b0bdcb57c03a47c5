import t


def main() -> t.CInt:
    printf("Hello from Kestavo!\n")
    return 0
