import t

def helper() -> t.CInt:
    return 5

def main() -> t.CInt:
    printf("wrong entry: a/test_main.py\n")
    return 9
