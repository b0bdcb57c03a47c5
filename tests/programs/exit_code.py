# exit: 42
# also runs under CPython (scripts/run-cpython): no pointer intrinsics
def main() -> int:
    return 40 + 2
