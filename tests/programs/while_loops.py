# exit: 0
# also runs under CPython (scripts/run-cpython): no pointer intrinsics
def main() -> int:
    i = 0
    total = 0
    while i < 10:
        i += 1
        if i % 2 == 0:
            continue
        if i > 7:
            break
        total += i
    printf("i=%d total=%d\n", i, total)
    n = 0
    while 1:
        n += 1
        if n == 3:
            break
    printf("n=%d\n", n)
    row = 0
    while row < 3:
        col = 0
        while col < row:
            printf("%d%d ", row, col)
            col += 1
        row += 1
    printf("\n")
    return 0
