# exit: 0
# also runs under CPython (scripts/run-cpython): no pointer intrinsics
def main() -> int:
    printf("%d %d\n", is_even(10), is_odd(7))
    printf("%d\n", twice(21))
    return 0

def is_even(n: int) -> int:
    if n == 0:
        return 1
    return is_odd(n - 1)

def is_odd(n: int) -> int:
    if n == 0:
        return 0
    return is_even(n - 1)

def twice(n: int) -> int:
    return n * 2
