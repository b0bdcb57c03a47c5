# exit: 3
# also runs under CPython (scripts/run-cpython): no pointer intrinsics
def pick(n: int) -> int:
    if n > 0:
        return 1
        printf("never\n")
    return 2
    printf("never\n")

def main() -> int:
    i = 0
    while i < 5:
        i += 1
        if i == 3:
            break
            printf("never\n")
        continue
        printf("never\n")
    printf("%d %d %d\n", pick(5), pick(-5), i)
    return i
