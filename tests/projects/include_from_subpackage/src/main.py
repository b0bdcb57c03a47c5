import t
from tools.calc import area

def main() -> t.CInt:
    printf("area twice: %d\n", area(3, 4))
    return 0
