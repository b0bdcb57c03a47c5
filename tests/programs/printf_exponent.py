# exit: 3
import t

# The printf forms C runtimes disagree on (exponent digits, 64-bit lengths,
# widths and padding) print as C99 says on every target.
def main() -> int:
    x: t.CDouble = 1.2345
    big: t.CInt64 = 1234567890123
    printf("%e %E\n", x, x * 1000000.0)
    printf("%g %g\n", 0.0001, 123456789.0)
    printf("%lld %llu\n", big, big)
    printf("%5.2f|%-6d|%06.1f\n", x, 42, x)
    return 3
