# exit: 0
# also runs under CPython (scripts/run-cpython): no pointer intrinsics
def side(v: int) -> int:
    printf("side %d\n", v)
    return v

def main() -> int:
    if side(0) and side(1):
        printf("and true\n")
    else:
        printf("and false\n")
    if side(1) or side(2):
        printf("or true\n")
    if side(0) or side(0) or side(3):
        printf("or3 true\n")
    if not side(0):
        printf("not true\n")
    x = 4
    if x > 1 and x < 10 and x != 5:
        printf("range ok\n")
    return 0
