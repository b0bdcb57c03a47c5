# exit: 0
import c
import t


def main() -> t.CInt:
    total = 0
    i = 0
    while i < 3:
        base = i * 10

        def bump():
            nonlocal base
            base += 1

            def twice():
                nonlocal base
                base = base * 2
                return base

            return twice()

        printf("%d %d\n", bump(), bump())
        i = i + 1
    big: t.CInt64 = 4294967301

    def low():
        nonlocal big
        return big

    printf("%d\n", low())
    return 0
