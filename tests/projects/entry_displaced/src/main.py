import t
import test_main

def main() -> t.CInt:
    printf("entry: main.py, helper from a/test_main.py gives %d\n", test_main.helper())
    return 0
