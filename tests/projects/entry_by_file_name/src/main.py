import t
import remain

def main() -> t.CInt:
    printf("entry: main.py, helper gives %d\n", remain.helper())
    return 0
