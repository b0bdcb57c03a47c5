# exit: 1
# A call whose argument list ends the file: the parser leaves the last
# argument without an expression, which stops the compilation.
import t

def f(a: t.CInt, b: t.CInt) -> t.CInt:
    return a + b

def main() -> t.CInt:
    printf("%d\n", f(1, 