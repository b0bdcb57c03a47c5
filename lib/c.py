"""The intrinsics of the dialect: every name spelled `c.NAME`.

`c.Deref`, `c.DerefAs`, `c.Addr` and `c.Load` reach raw memory, `c.Asm`
embeds assembly and `c.LLVMIR` one LLVM instruction, `c.Attribute(...)`
gives a function LLVM attributes. The compiler recognizes these calls by
their spelling and never reads this module; a module must `import c` for
`@c.Attribute` to act (the calls act either way).

Under CPython (see `t`) `c.Attribute` leaves the function as it is,
`printf` writes C-formatted text to standard output, and the memory,
assembly and IR intrinsics raise NotImplementedError: there are no raw
addresses to reach. The markers of `t` are here too, because the compiler
accepts a marker from any module (`c.CDefine`).

The definitions sit under `if True:` because the compiler emits nothing for
such a module-level statement.
"""

if True:
    _builtins = __import__("builtins")
    _re = __import__("re")
    _sys = __import__("sys")
    _t = __import__("t")

    def _compiled_only(name):
        raise NotImplementedError("c.%s needs a compiled program: CPython has no raw memory or machine code" % name)

    # ---- pointer intrinsics ----

    def Deref(pointer):
        """`c.Deref(p)`: the byte at `p` (one i8, whatever `p` points to)."""
        _compiled_only("Deref")

    def DerefAs(pointer, value):
        """`c.DerefAs(p, v)`: stores `v` at `p` in `v`'s own type and yields `v`."""
        _compiled_only("DerefAs")

    def Addr(variable):
        """`c.Addr(x)`: the address of the variable `x` (a plain name)."""
        _compiled_only("Addr")

    def Load(destination, source):
        """`c.Load(d, s)`: copies one element of the type `s` points to from `s` to `d` and yields it."""
        _compiled_only("Load")

    # ---- inline assembly ----

    def Asm(template, clobbers=None, **operands):
        """`c.Asm(f"...", [t.CLOBBER_CC], out=[...], inp=[...])`: Intel-syntax x86-64 assembly."""
        _compiled_only("Asm")

    def AsmOut(variable, descriptor=None):
        """`c.AsmOut(x, t.OUTPUT_REG)`: an output operand written back into the variable `x`."""
        _compiled_only("AsmOut")

    def AsmInp(value, descriptor=None):
        """`c.AsmInp(e, t.REG_ANY)`: an input operand holding the value of `e`."""
        _compiled_only("AsmInp")

    # ---- inline IR ----

    def LLVMIR(text, result_type=None):
        """`c.LLVMIR(f"{c.LOut(r)} = add i32 {c.LInp(a)}, {c.LInp(b)}", t.CInt)`: one LLVM instruction."""
        _compiled_only("LLVMIR")

    def LInp(value):
        """`c.LInp(e)` inside `c.LLVMIR`: an input operand (0 anywhere else)."""
        _compiled_only("LInp")

    def LOut(variable):
        """`c.LOut(x)` inside `c.LLVMIR`: the variable `x` receives the result (0 anywhere else)."""
        _compiled_only("LOut")

    # ---- function attributes ----

    def Attribute(*words):
        """`@c.Attribute(c.noinline, c.nounwind)`: LLVM attributes of the decorated function."""
        return lambda function: function

    always_inline = "alwaysinline"
    """`alwaysinline`: inline at every call."""
    noinline = "noinline"
    """`noinline`: never inline."""
    noreturn = "noreturn"
    """`noreturn`: the function never returns."""
    pure = "readonly"
    """`readonly`: reads memory but writes none."""
    const = "readnone"
    """`readnone`: touches no memory."""
    nounwind = "nounwind"
    """`nounwind`: raises no exception."""
    noredzone = "noredzone"
    """`noredzone`: uses no red zone below the stack pointer."""
    willreturn = "willreturn"
    """`willreturn`: always returns."""
    mustprogress = "mustprogress"
    """`mustprogress`: terminates or has a side effect."""

    # ---- markers, as in `t` ----

    CDefine, CExtern, CExport, State = _t.CDefine, _t.CExtern, _t.CExport, _t.State
    """The function and constant markers of `t`."""
    CVTable, NoVTable = _t.CVTable, _t.NoVTable
    """The virtual-table markers of `t`."""

    # ---- the C runtime every module declares ----

    _LENGTH = _re.compile(r"%([-+ #0]*[0-9*]*(?:\.[0-9*]*)?)(?:hh|h|ll|l|L|q|j|z|t)")

    def printf(format, *args):
        """C `printf`: the text of `format` with C conversions (`%d`, `%lld`, `%.2f`, `%s`, ...)."""
        text = _LENGTH.sub(r"%\1", format) % args
        _sys.stdout.write(text)
        return len(text.encode())

    _builtins.printf = printf
