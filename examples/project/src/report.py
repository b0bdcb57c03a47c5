# Printing, kept apart from the shapes it prints.
import t
from geometry import Shape


def describe(name: t.CPtr, s: Shape | t.CPtr) -> t.CInt:
    printf("%-8s %d sides, area %d\n", name, s.sides, s.area())
    return s.area()
