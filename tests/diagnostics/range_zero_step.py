# exit: 1
# A constant zero step would loop forever: it is an error at the step.
import t

def main() -> t.CInt:
    for i in range(0, 5, 0):
        printf("%d\n", i)
    return 0
