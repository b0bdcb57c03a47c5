import t

def helper() -> t.CInt:
    return 42

def main() -> t.CInt:
    printf("wrong entry: remain.py\n")
    return 9
