import mathlib

def main() -> int:
    return mathlib.square(3)
