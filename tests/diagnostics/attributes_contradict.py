# exit: 1
# A function cannot be both always and never inlined: LLVM refuses the pair,
# in either order.
import c
import t


@c.Attribute(c.nounwind, c.always_inline, c.noinline)
def twice(x: t.CInt) -> t.CInt:
    return x * 2


def main() -> t.CInt:
    return twice(1)
