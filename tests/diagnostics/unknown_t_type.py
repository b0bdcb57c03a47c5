# exit: 1
# A misspelt machine type is an error at the name, not a silent i32.
import t

def main() -> t.CInt:
    x: t.CInt33 = 5
    printf("%d\n", x)
    return 0
