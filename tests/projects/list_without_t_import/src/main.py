# A module that imports neither t nor c still gets the shipped list[T] laid
# out as the include wrote it: its annotations are read with the imports of
# the module that defines the template.
def main() -> int:
    pool = malloc(8)
    xs = [5, 6, 7, 8, 9, 10, 11, 12, 13]
    xs.append(14)
    printf("%d %d %d\n", xs[0], xs[8], xs.get(9))
    return 0
