#!/usr/bin/env python3
"""A seeded random program generator for the typed subset of the dialect.

One tree is written three ways: as a dialect program (prog.py), as the C
program that means the same (prog.c), so that clang is the oracle for
widths, wrapping and conversions, and, for the programs generated in
CPython mode, the dialect text itself is also a CPython program (run with
scripts/run-cpython), a second oracle. CPython mode keeps to what both
languages mean alike: signed types of 16 bits or more, every value kept in
the range of the type it is stored in or passed as (a wider value is masked
first), `//` for division of non-negative operands, doubles, class fields
and methods, no local arrays (a bare annotation makes no CPython variable).

Undefined behaviour is avoided by construction: every signed operation gets
operands whose value interval keeps the result in range (a wide operand is
masked first), divisors are never zero, shift counts are constants below the
width, array indices are masked below the length, doubles stay below a bound
(no infinity, no NaN, no out-of-range conversion to an integer).

    gen.py SEED OUTDIR          writes OUTDIR/prog.py and OUTDIR/prog.c
The tree is also importable (generate, render, render_batch) for the runner.
"""
import random
import sys

# name: (dialect type, C type, bits, signed, printf conversion)
TYPES = {
    "i8": ("t.CInt8T", "signed char", 8, True, "%d"),
    "u8": ("t.CUInt8T", "unsigned char", 8, False, "%u"),
    "i16": ("t.CInt16T", "short", 16, True, "%d"),
    "u16": ("t.CUInt16T", "unsigned short", 16, False, "%u"),
    "i32": ("t.CInt", "int", 32, True, "%d"),
    "i64": ("t.CInt64", "long long", 64, True, "%lld"),
    "u32": ("t.CUInt32T", "unsigned", 32, False, "%u"),
    "u64": ("t.CUInt64T", "unsigned long long", 64, False, "%llu"),
    "f64": ("t.CDouble", "double", 64, True, "%f"),
}
INT_TYPES = ["i8", "u8", "i16", "u16", "i32", "i64", "u32", "u64"]
CPYTHON_INT_TYPES = ["i16", "i32", "i64"]
# Every double value stays within this magnitude.
DOUBLE_BOUND = 10 ** 6
ARRAY_LENGTH = 8


def type_range(ty):
    _, _, bits, signed, _ = TYPES[ty]
    return (-(1 << (bits - 1)), (1 << (bits - 1)) - 1) if signed else (0, (1 << bits) - 1)


def promoted(ty):
    """The type C computes an operand of `ty` in."""
    return "i32" if TYPES[ty][2] < 32 else ty


def common(a, b):
    a, b = promoted(a), promoted(b)
    ba, bb = TYPES[a][2], TYPES[b][2]
    if ba != bb:
        return a if ba > bb else b
    return b if not TYPES[b][3] and TYPES[a][3] else a


class Expr:
    """An expression node: its C type, its value interval (for a double,
    the interval of its magnitude bound), its operand nodes and, per
    language, a format of the operands' texts. The reducer replaces nodes
    in place, so what it may change is always an operand, never part of a
    format. `value` is set on literals."""

    def __init__(self, ty, lo, hi, kids=(), py="", c=None, value=None, calls=None):
        self.ty, self.lo, self.hi, self.kids = ty, lo, hi, list(kids)
        self.forms = {"py": py, "c": py if c is None else c}
        self.value, self.calls = value, calls

    def text(self, lang):
        return self.forms[lang].format(*(k.text(lang) for k in self.kids))

    @property
    def py(self):
        return self.text("py")

    @property
    def c(self):
        return self.text("c")


def fixed(py, c, ty, lo, hi):
    """A leaf whose texts have no operands (a variable, a call without arguments)."""
    return Expr(ty, lo, hi, (), py.replace("{", "{{").replace("}", "}}"), c.replace("{", "{{").replace("}", "}}"))


def decimal(v, suffix=""):
    """`v` as a C or dialect operand; the minimum of a signed type is
    written as a difference, since C reads `-2147483648` as the negation of
    a wider value."""
    if v >= 0:
        return f"{v}{suffix}"
    if -v in (1 << 31, 1 << 63):
        return f"(-{-v - 1}{suffix} - 1)"
    return f"(-{-v}{suffix})"


def literal(ty, v):
    """A constant of type `ty` (the type of a computation: i32, i64, u32,
    u64, f64, or bool for a condition)."""
    if ty == "bool":
        return Expr(ty, 0, 1, (), "True" if v else "False", "1" if v else "0", value=v)
    if ty == "f64":
        return Expr(ty, -abs(v), abs(v), (), repr(float(v)), value=v)
    if ty == "i32":
        return Expr(ty, v, v, (), decimal(v), value=v)
    suffix = {"i64": "LL", "u32": "U", "u64": "ULL"}[ty]
    return Expr(ty, v, v, (), f"{TYPES[ty][0]}({decimal(v)})", f"({decimal(v, suffix)})", value=v)


class Var:
    """Something a statement can store to and an expression read: a local,
    a global, a field (`o0.f1`, `self.f1`) or an array element. An array is
    a Var naming it; `field` is the field of its struct elements that the
    array stands for (`sa` with `.x0` gives `sa[i].x0`). `kids` holds the
    index of an element."""

    kids = ()

    def __init__(self, py, c, ty, label=None, field=""):
        self.py, self.c, self.ty, self.label, self.field = py, c, ty, label or py, field

    def interval(self):
        return (-DOUBLE_BOUND, DOUBLE_BOUND) if self.ty == "f64" else type_range(self.ty)

    def computed(self):
        return promoted(self.ty) if self.ty != "f64" else "f64"

    def expr(self):
        return fixed(self.py, self.c, self.computed(), *self.interval())


class Element(Var):
    """`array[index]` (then `.field` for an array of structs)."""

    def __init__(self, array, index):
        self.array, self.kids = array, [index]
        self.ty, self.field, self.label = array.ty, array.field, f"{array.label}[]{array.field}"

    def form(self, lang):
        name = self.array.py if lang == "py" else self.array.c
        return f"{name}[{{0}}]{self.field}"

    @property
    def py(self):
        return self.form("py").format(self.kids[0].py)

    @property
    def c(self):
        return self.form("c").format(self.kids[0].c)

    def expr(self):
        return Expr(self.computed(), *self.interval(), self.kids, self.form("py"), self.form("c"))


def masked(e):
    """`e` bounded to [0, 1023]: an and with a mask is defined for every value."""
    return Expr(e.ty, 0, 1023, [e], "({0} & 1023)")


def binary(ty, lo, hi, a, op, b, pyop=None):
    return Expr(ty, lo, hi, [a, b], f"({{0}} {pyop or op} {{1}})", f"({{0}} {op} {{1}})")


def double_const(r):
    return literal("f64", r.randint(-800, 800) / 8)


class Gen:
    def __init__(self, seed, prefix=""):
        self.r = random.Random(seed)
        self.prefix = prefix
        self.cpython = seed % 2 == 0
        self.int_types = CPYTHON_INT_TYPES if self.cpython else INT_TYPES
        self.globals = []  # Var
        self.global_arrays = []  # Var
        self.functions = []  # (name, params, ret)
        self.loops = 0

    def value_type(self):
        return "f64" if self.r.random() < 0.2 else self.r.choice(self.int_types)

    def const(self, ty):
        if ty == "f64":
            return double_const(self.r).py
        lo, hi = type_range(ty)
        return self.r.randint(max(lo, -100), min(hi, 100)) if self.r.random() < 0.8 else self.r.randint(lo, hi)

    def fit(self, e, ty):
        """`e` as a value of `ty`: in CPython mode masked when it may not fit
        (CPython does not wrap), a double bounded, an integer turned double."""
        if ty == "f64":
            return e if e.ty == "f64" else self.as_double(e)
        if e.ty == "f64":
            e = self.as_int(e)
        lo, hi = type_range(ty)
        if self.cpython and (e.lo < lo or e.hi > hi):
            return masked(e)
        return e

    def as_double(self, e):
        if max(-e.lo, e.hi) > DOUBLE_BOUND:
            e = masked(e)
        m = max(-e.lo, e.hi)
        return Expr("f64", -m, m, [e], "t.CDouble({0})", "((double)({0}))")

    def as_int(self, e):
        # |e| <= DOUBLE_BOUND, so the truncation toward zero fits an int.
        return Expr("i32", -DOUBLE_BOUND, DOUBLE_BOUND, [e], "t.CInt({0})", "((int)({0}))")

    def leaf(self, scope, want):
        r = self.r
        names = [v for v in scope if (v.ty == "f64") == (want == "f64")]
        if names and r.random() < 0.75:
            return r.choice(names).expr()
        if want == "f64":
            if r.random() < 0.3:
                ints = [v for v in scope if v.ty != "f64"]
                if ints:
                    return self.as_double(r.choice(ints).expr())
            return double_const(r)
        if r.random() < 0.1:
            doubles = [v for v in scope if v.ty == "f64"]
            if doubles:
                return self.as_int(doubles[0].expr())
        return literal("i32", r.randint(0, 200))

    def double_expr(self, scope, depth):
        r = self.r
        if depth > 2 or r.random() < 0.3:
            return self.leaf(scope, "f64")
        a = self.double_expr(scope, depth + 1)
        op = r.choice(["+", "-", "*", "/"])
        if op == "/":
            # A constant divisor of magnitude at least 1 keeps the bound.
            k = r.choice([1.0, 2.0, 4.0, 3.0, 10.0, -8.0, 1.5])
            return Expr("f64", a.lo, a.hi, [a], f"({{0}} / {k!r})")
        b = self.double_expr(scope, depth + 1)
        bound = max(a.hi, b.hi) * 2 if op != "*" else a.hi * b.hi
        if bound > DOUBLE_BOUND:
            return a
        return binary("f64", -bound, bound, a, op, b)

    def expr(self, scope, want, depth=0):
        if want == "f64":
            return self.double_expr(scope, depth)
        r = self.r
        if depth > 2 or r.random() < 0.3:
            return self.leaf(scope, want)
        if r.random() < 0.1:
            return self.unary(self.expr(scope, want, depth + 1))
        if r.random() < 0.08:
            return self.cast(self.expr(scope, want, depth + 1))
        a, b = self.expr(scope, want, depth + 1), self.expr(scope, want, depth + 1)
        op = r.choice(["+", "-", "*", "&", "|", "^", "/", "%", "<<", ">>"])
        ty = common(a.ty, b.ty)
        signed = TYPES[ty][3]
        if op in ("<<", ">>"):
            k = r.randint(0, 7)
            # A shift has the type of its left operand, whatever the right one's.
            if TYPES[a.ty][3]:
                a = masked(a) if a.lo < 0 or a.hi > 1023 else a
                lo, hi = (a.lo << k, a.hi << k) if op == "<<" else (a.lo >> k, a.hi >> k)
            else:
                lo, hi = type_range(a.ty)
            return Expr(a.ty, lo, hi, [a], f"({{0}} {op} {k})")
        if op in ("/", "%"):
            return self.division(a, op, Expr(b.ty, 1, 16, [b], "(({0} & 15) + 1)"))
        if op in ("&", "|", "^") or not signed:
            lo, hi = type_range(ty)
            if op == "&" and a.lo >= 0 and b.lo >= 0:
                lo, hi = 0, min(a.hi, b.hi)
            elif op in ("|", "^") and a.lo >= 0 and b.lo >= 0 and signed:
                lo, hi = 0, (1 << max(a.hi, b.hi).bit_length()) - 1
            elif signed:
                # In a signed type, and, or and xor of values in range stay in
                # range; the interval is the hull of the operands' powers of two.
                m = 1 << max(max(-a.lo, a.hi, -b.lo, b.hi).bit_length(), 0)
                lo, hi = max(lo, -m), min(hi, m - 1)
            return binary(ty, lo, hi, a, op, b)
        tlo, thi = type_range(ty)

        def bound(x, y):
            cands = {"+": [x.lo + y.lo, x.hi + y.hi], "-": [x.lo - y.hi, x.hi - y.lo],
                     "*": [x.lo * y.lo, x.lo * y.hi, x.hi * y.lo, x.hi * y.hi]}[op]
            return min(cands), max(cands)

        lo, hi = bound(a, b)
        if lo < tlo or hi > thi:
            a, b = masked(a), masked(b)
            ty = common(a.ty, b.ty)
            lo, hi = bound(a, b)
        return binary(ty, lo, hi, a, op, b)

    def division(self, a, op, b):
        """`a / b`, `a // b` or `a % b` for a divisor `b` in [1, 16]. The
        dialect's `/` and `%` are C's (truncating); `//` floors, as in
        CPython. CPython mode writes `//` for `/` and keeps the dividend
        non-negative, where all these rules agree."""
        ty = common(a.ty, b.ty)
        if not TYPES[ty][3]:
            lo, hi = type_range(ty)
            return binary(ty, lo, hi, a, op, b, "//" if op == "/" and self.cpython else None)
        if self.cpython and a.lo < 0:
            a = masked(a)
        if op == "%":
            return binary(ty, max(a.lo, -15) if a.lo < 0 else 0, min(a.hi, 15) if a.hi > 0 else 0, a, op, b)
        lo, hi = min(a.lo, 0), max(a.hi, 0)
        if self.cpython:
            return binary(ty, lo, hi, a, op, b, "//")
        if self.r.random() < 0.5:
            return binary(ty, lo, hi, a, op, b)
        # Floor division: the truncated quotient, one less when the
        # remainder is negative (the divisor is positive).
        return Expr(ty, lo, hi, [a, b], "({0} // {1})", "(({0} / {1}) - (({0} % {1}) < 0))")

    def cast(self, e):
        """`t.T(e)`: C's conversion to an integer type (wrapping when the
        value does not fit; in CPython mode, where it would not wrap, a
        value that may not fit is masked first)."""
        to = self.r.choice(self.int_types)
        lo, hi = type_range(to)
        if self.cpython and (e.lo < lo or e.hi > hi):
            e = masked(e)
        if lo <= e.lo and e.hi <= hi:
            lo, hi = e.lo, e.hi
        return Expr(promoted(to), lo, hi, [e], f"{py_type(to)}({{0}})", f"(({c_type(to)})({{0}}))")

    def unary(self, a):
        """`~a` or `-a`; a signed negation gets an operand that cannot be the minimum."""
        if self.r.random() < 0.5:
            if TYPES[a.ty][3]:
                return Expr(a.ty, -a.hi - 1, -a.lo - 1, [a], "(~{0})")
            if self.cpython:
                return a
            lo, hi = type_range(a.ty)
            return Expr(a.ty, lo, hi, [a], "(~{0})")
        if not TYPES[a.ty][3]:
            return a
        if a.lo <= type_range(a.ty)[0]:
            a = masked(a)
        return Expr(a.ty, -a.hi, -a.lo, [a], "(-{0})")

    def compared(self, scope, want):
        """A comparison operand: mostly a leaf, sometimes one operation."""
        return self.expr(scope, want, 2) if self.r.random() < 0.3 else self.leaf(scope, want)

    def cond(self, scope):
        """A condition (type bool): a comparison, maybe joined by and/or to
        an inequality, maybe negated."""
        r = self.r
        want = "f64" if r.random() < 0.2 else "i32"
        a, b = self.compared(scope, want), self.compared(scope, want)
        cmp = r.choice(["<", "<=", ">", ">=", "==", "!="])
        # Signed and unsigned operands compare by C's usual conversions; the
        # generator keeps such pairs apart so no reader needs those rules.
        if want != "f64" and TYPES[common(a.ty, b.ty)][3] != (TYPES[a.ty][3] and TYPES[b.ty][3]):
            b = a
        test = Expr("bool", 0, 1, [a, b], f"{{0}} {cmp} {{1}}")
        if r.random() < 0.3:
            x, y = self.compared(scope, "i32"), self.compared(scope, "i32")
            if TYPES[common(x.ty, y.ty)][3] == (TYPES[x.ty][3] and TYPES[y.ty][3]):
                word, sym = r.choice([("and", "&&"), ("or", "||")])
                test = Expr("bool", 0, 1, [test, Expr("bool", 0, 1, [x, y], "{0} != {1}")],
                            f"({{0}}) {word} ({{1}})", f"({{0}}) {sym} ({{1}})")
        if r.random() < 0.15:
            test = Expr("bool", 0, 1, [test], "not ({0})", "!({0})")
        return test

    def index(self, scope):
        i = self.expr(scope, "i32", 1)
        return Expr(i.ty, 0, ARRAY_LENGTH - 1, [i], f"({{0}} & {ARRAY_LENGTH - 1})")

    def element(self, scope, array):
        """An element of `array` (a Var whose texts name the array) at an in-bounds index."""
        return Element(array, self.index(scope))

    def readable(self, scope, arrays):
        """The scope plus one element of each array, for expressions."""
        return scope + [self.element(scope, a) for a in arrays if self.r.random() < 0.5]

    # Statements are ("kind", ...) tuples; bodies are lists, so the reducer
    # can delete any element of any list.
    def stmts(self, ctx, depth, loop):
        return [self.stmt(ctx, depth, loop) for _ in range(self.r.randint(1, 4 if depth else 8))]

    def stmt(self, ctx, depth, loop):
        r = self.r
        scope, arrays, calls = ctx["scope"], ctx["arrays"], ctx["calls"]
        k = r.random()
        if depth < 2 and k < 0.15:
            return ("if", self.cond(scope), self.stmts(ctx, depth + 1, loop), self.stmts(ctx, depth + 1, loop))
        if depth < 2 and k < 0.25:
            return self.range_loop(ctx, depth)
        if depth < 2 and k < 0.3:
            # Each loop has its own counter, numbered before its body: a
            # dialect local lives in the whole function, so an inner loop
            # that reused the outer counter would reset it forever (C's
            # block scope would hide that).
            self.loops += 1
            number = self.loops
            return ("while", r.randint(0, 4), self.stmts(ctx, depth + 1, True), number)
        if loop and k < 0.36:
            return ("if", self.cond(scope), [("break",) if r.random() < 0.5 else ("continue",)], [])
        if calls and k < 0.45:
            return self.assign(r.choice(scope), r.choice(calls)(scope))
        if arrays and k < 0.55:
            target = self.element(scope, r.choice(arrays))
        else:
            target = r.choice(scope)
        reads = self.readable(scope, arrays) + ctx.get("reads", [])
        if k > 0.95:
            return self.print_value(self.expr(reads, self.value_type()))
        if target.ty != "f64" and k > 0.9:
            return self.aug_assign(target, self.expr(reads, target.ty))
        return self.assign(target, self.expr(reads, target.ty))

    def range_loop(self, ctx, depth):
        """`for iD in range(start, stop, step)`, counting either way; the
        body may read the loop variable (never store it: C would change the
        iteration, the dialect would not)."""
        r = self.r
        if r.random() < 0.4:
            # The stop may be computed (any integer type, masked below 8):
            # it is evaluated once, before the first iteration.
            bounds = (0, r.randint(0, 5) if r.random() < 0.5 else self.index(ctx["scope"]), 1)
        else:
            step = r.choice([1, 2, 3, -1, -2, -3])
            start = r.randint(-5, 5)
            bounds = (start, start + step * r.randint(-1, 4) + r.randint(0, abs(step) - 1) * (1 if step > 0 else -1), step)
        start, stop, step = bounds
        # The loop variable is a signed integer as wide as the bounds'
        # common type; a 64-bit one gets its own name, since a dialect
        # local keeps the type of its first loop in the whole function.
        wide = isinstance(stop, Expr) and TYPES[stop.ty][2] == 64
        var = Var(f"j{depth + 1}", f"j{depth + 1}", "i64") if wide else Var(f"i{depth + 1}", f"i{depth + 1}", "i32")
        body = self.stmts(dict(ctx, reads=ctx.get("reads", []) + [var]), depth + 1, True)
        self.loops += 1
        return ("for", bounds, body, var.py, self.loops)

    def aug_assign(self, target, e):
        """`x OP= e`: C computes it as `x = x OP e` in the common type of
        both. And, or and xor are always safe; plus and minus when the
        common type is unsigned or holds the target's range widened by a
        masked operand; times only when it is unsigned. CPython mode keeps
        to and, or, xor of values in the target's range."""
        tlo, thi = type_range(target.ty)
        computed = common(promoted(target.ty), e.ty)
        wraps = not TYPES[computed][3]
        clo, chi = type_range(computed)
        ops = ["&", "|", "^"]
        if not self.cpython and (wraps or (clo <= tlo - 1023 and thi + 1023 <= chi)):
            ops += ["+", "-"]
        if not self.cpython and wraps:
            ops.append("*")
        op = self.r.choice(ops)
        e = self.fit(e, target.ty) if self.cpython else e
        if not wraps and (op in ("+", "-") or e.lo < tlo or e.hi > thi):
            # Out-of-range operands of and, or, xor would leave the
            # target's range in the C computation before the store.
            e = masked(e)
        return ("aug", target, op, e, TYPES[target.ty][4])

    def print_value(self, e):
        """`printf` of an expression: a narrow value (a cast) goes through
        the variadic promotions."""
        conv = {"i32": "%d", "i64": "%lld", "u32": "%u", "u64": "%llu"}.get(e.ty) or self.double_format()
        return ("print", e, conv)

    def double_format(self):
        return self.r.choice(["%f", "%.17g", "%.3f"])

    def assign(self, target, e):
        conv = self.double_format() if target.ty == "f64" else TYPES[target.ty][4]
        return ("assign", target, self.fit(e, target.ty), conv)

    def call_of(self, name, params, ret):
        """A call to `name` as an expression maker over a scope."""
        def make(scope):
            args = [self.fit(self.expr(scope, v.ty), v.ty) for v in params]
            lo, hi = (-DOUBLE_BOUND, DOUBLE_BOUND) if ret == "f64" else type_range(ret)
            form = f"{name}({', '.join(f'{{{i}}}' for i in range(len(args)))})"
            return Expr(ret if ret == "f64" else promoted(ret), lo, hi, args, form, calls=name)
        return make

    def function(self, index):
        r = self.r
        params = [Var(f"p{i}", f"p{i}", self.value_type()) for i in range(r.randint(1, 3))]
        ret = self.value_type()
        local = Var(f"l{index}", f"l{index}", self.value_type())
        calls = [self.call_of(*f) for f in self.functions]
        ctx = {"scope": params + [local] + self.globals, "arrays": self.global_arrays, "calls": calls}
        body = self.stmts(ctx, 1, False)
        result = self.fit(self.expr(params + [local], ret), ret)
        name = f"{self.prefix}f{index}"
        return {"name": name, "params": params, "ret": ret, "local": local, "body": body, "result": result}

    def classes(self):
        """A base class, a subclass and maybe a grandchild: fields with
        defaults, an array field, a plain method, and a virtual method each
        class overrides. `show` calls the virtual method through a base pointer."""
        r = self.r
        p = self.prefix
        chain = []
        for depth in range(r.randint(2, 3)):
            name = f"{p}K{depth}"
            fields = [(f"k{depth}_{i}", r.choice(self.int_types), None) for i in range(r.randint(1, 2))]
            fields = [(n, ty, self.const(ty)) for n, ty, _ in fields]
            array = (f"a{depth}", r.choice(self.int_types)) if r.random() < 0.6 else None
            chain.append({"name": name, "base": chain[-1]["name"] if chain else None,
                          "fields": fields, "array": array})
        vret = r.choice(self.int_types)
        for depth, cls in enumerate(chain):
            own = []
            for klass in chain[:depth + 1]:
                own += [Var(f"self.{n}", f"self->{n}", ty) for n, ty, _ in klass["fields"]]
            arrays = [Var(f"self.{k['array'][0]}", f"self->{k['array'][0]}", k["array"][1])
                      for k in chain[:depth + 1] if k["array"]]
            ctx = {"scope": own + self.globals, "arrays": arrays + self.global_arrays, "calls": []}
            cls["virtual"] = {"body": self.stmts(ctx, 1, False),
                              "result": self.fit(self.expr(self.readable(own, arrays), vret), vret)}
            if depth == 0:
                param = Var("q", "q", r.choice(self.int_types))
                mret = r.choice(self.int_types)
                # The method may call the virtual one: on a subclass object
                # the override runs.
                lo, hi = type_range(vret)
                virtual = fixed("self.v()", "self->v(self)", promoted(vret), lo, hi)
                ctx = {"scope": [param] + own + self.globals, "arrays": arrays + self.global_arrays,
                       "calls": [lambda scope: virtual]}
                cls["method"] = {"param": param, "ret": mret, "body": self.stmts(ctx, 1, False),
                                 "result": self.fit(self.expr([param] + own, mret), mret)}
        return {"chain": chain, "vret": vret}

    def objects(self, classes):
        """The objects main makes (one per class) and what statements reach through them."""
        chain = classes["chain"]
        objs, fields, arrays, calls = [], [], [], []
        for depth, cls in enumerate(chain):
            o = f"o{depth}"
            objs.append((o, cls["name"]))
            for klass in chain[:depth + 1]:
                fields += [Var(f"{o}.{n}", f"{o}.{n}", ty) for n, ty, _ in klass["fields"]]
                if klass["array"]:
                    arrays.append(Var(f"{o}.{klass['array'][0]}", f"{o}.{klass['array'][0]}", klass["array"][1]))
            base = chain[0]
            method = base["method"]
            vret = classes["vret"]

            def call_method(scope, o=o, depth=depth):
                arg = self.fit(self.expr(scope, method["param"].ty), method["param"].ty)
                lo, hi = type_range(method["ret"])
                return Expr(promoted(method["ret"]), lo, hi, [arg], f"{o}.m({{0}})",
                            f"{base['name']}_m((struct {base['name']}*)&{o}, {{0}})")

            def call_virtual(scope, o=o):
                lo, hi = type_range(vret)
                return fixed(f"{self.prefix}show({o})", f"{self.prefix}show(&{o})", promoted(vret), lo, hi)

            calls += [call_method, call_virtual]
        return objs, fields, arrays, calls

    def program(self):
        r = self.r
        p = self.prefix
        self.globals = [Var(f"{p}g{i}", f"{p}g{i}", self.value_type(), f"g{i}") for i in range(r.randint(1, 3))]
        inits = {v.py: self.const(v.ty) for v in self.globals}
        if not self.cpython and r.random() < 0.4:
            self.global_arrays = [Var(f"{p}ga{i}", f"{p}ga{i}", r.choice(self.int_types), f"ga{i}")
                                  for i in range(r.randint(1, 2))]
        funcs = []
        for i in range(r.randint(0, 3)):
            f = self.function(i)
            funcs.append(f)
            self.functions.append((f["name"], f["params"], f["ret"]))
        classes = self.classes() if r.random() < 0.6 else None
        locals_ = [Var(f"v{i}", f"v{i}", self.value_type()) for i in range(r.randint(2, 5))]
        arrays = []
        if not self.cpython and r.random() < 0.5:
            arrays = [Var(f"arr{i}", f"arr{i}", r.choice(self.int_types)) for i in range(r.randint(1, 2))]
        # An array of structs: each of its fields is an array of elements for
        # the statements, stored and read through `sa[i].x0`.
        struct = None
        if not self.cpython and r.random() < 0.4:
            struct = {"name": f"{p}SP", "fields": [(f"x{i}", r.choice(self.int_types)) for i in range(r.randint(1, 3))]}
            arrays += [Var("sa", "sa", ty, "sa", f".{n}") for n, ty in struct["fields"]]
        objs, fields, obj_arrays, obj_calls = self.objects(classes) if classes else ([], [], [], [])
        calls = [self.call_of(*f) for f in self.functions] + obj_calls
        ctx = {"scope": locals_ + self.globals + fields, "arrays": arrays + obj_arrays + self.global_arrays,
               "calls": calls}
        body = self.stmts(ctx, 0, False)
        return {"prefix": p, "cpython": self.cpython, "struct": struct, "globals": self.globals, "inits": inits, "funcs": funcs,
                "classes": classes, "objects": objs, "locals": locals_, "arrays": arrays,
                "global_arrays": self.global_arrays,
                "obj_arrays": obj_arrays, "local_inits": {v.py: self.const(v.ty) for v in locals_}, "body": body}


def print_args(s):
    _, target, _, conv = s
    return f'"{target.label}={conv}\\n"'


def py_stmts(out, stmts, ind):
    pad = "    " * ind
    if not stmts:
        out.append(pad + "pass")
    for s in stmts:
        kind = s[0]
        if kind == "assign":
            _, target, e, _ = s
            out.append(f"{pad}{target.py} = {e.py}")
            out.append(f"{pad}printf({print_args(s)}, {target.py})")
        elif kind == "print":
            out.append(f'{pad}printf("p={s[2]}\\n", {s[1].py})')
        elif kind == "aug":
            _, target, op, e, conv = s
            out.append(f"{pad}{target.py} {op}= {e.py}")
            out.append(f'{pad}printf("{target.label}={conv}\\n", {target.py})')
        elif kind == "if":
            py_if(out, s, pad, ind, "if")
        elif kind == "for":
            start, stop, step = s[1]
            out.append(f"{pad}for {s[3]} in range({start}, {getattr(stop, 'py', stop)}, {step}):")
            py_stmts(out, s[2], ind + 1)
        elif kind == "while":
            out.append(f"{pad}w{s[3]}: t.CInt = 0")
            out.append(f"{pad}while w{s[3]} < {s[1]}:")
            out.append(f"{pad}    w{s[3]} = w{s[3]} + 1")
            py_stmts(out, s[2], ind + 1)
        else:
            out.append(pad + kind)


def py_if(out, s, pad, ind, word):
    """An if; an else that holds only another if is written `elif`."""
    out.append(f"{pad}{word} {s[1].py}:")
    py_stmts(out, s[2], ind + 1)
    rest = s[3]
    if len(rest) == 1 and rest[0][0] == "if":
        py_if(out, rest[0], pad, ind, "elif")
    elif rest:
        out.append(f"{pad}else:")
        py_stmts(out, rest, ind + 1)


def c_stmts(out, stmts, ind):
    pad = "    " * ind
    for s in stmts:
        kind = s[0]
        if kind == "assign":
            _, target, e, _ = s
            out.append(f"{pad}{target.c} = {e.c};")
            out.append(f"{pad}printf({print_args(s)}, {target.c});")
        elif kind == "if":
            out.append(f"{pad}if ({s[1].c}) {{")
            c_stmts(out, s[2], ind + 1)
            out.append(f"{pad}}} else {{")
            c_stmts(out, s[3], ind + 1)
            out.append(f"{pad}}}")
        elif kind == "print":
            out.append(f'{pad}printf("p={s[2]}\\n", {s[1].c});')
        elif kind == "aug":
            _, target, op, e, conv = s
            out.append(f"{pad}{target.c} {op}= {e.c};")
            out.append(f'{pad}printf("{target.label}={conv}\\n", {target.c});')
        elif kind == "for":
            start, stop, step = s[1]
            cmp = "<" if step > 0 else ">"
            if isinstance(stop, Expr):
                # C would evaluate the stop before every iteration.
                out.append(f"{pad}{{ {c_type(stop.ty)} n{s[4]} = {stop.c};")
                stop = f"n{s[4]}"
            counter = "long long" if s[3].startswith("j") else "int"
            out.append(f"{pad}for ({counter} {s[3]} = {start}; {s[3]} {cmp} {stop}; {s[3]} += {step}) {{")
            c_stmts(out, s[2], ind + 1)
            out.append(f"{pad}}}" + (" }" if stop == f"n{s[4]}" else ""))
        elif kind == "while":
            out.append(f"{pad}{{ int w{s[3]} = 0; while (w{s[3]} < {s[1]}) {{")
            out.append(f"{pad}    w{s[3]} = w{s[3]} + 1;")
            c_stmts(out, s[2], ind + 1)
            out.append(f"{pad}}} }}")
        else:
            out.append(f"{pad}{kind};")


def py_type(ty):
    return TYPES[ty][0]


def c_type(ty):
    return TYPES[ty][1]


def global_line(p, py, ind=1):
    if p["globals"]:
        py.append("    " * ind + "global " + ", ".join(v.py for v in p["globals"]))


def render_classes(p, py, c):
    classes = p["classes"]
    if not classes:
        return
    chain, vret = classes["chain"], classes["vret"]
    base = chain[0]["name"]
    for depth, cls in enumerate(chain):
        name = cls["name"]
        py += ["", f"class {name}({cls['base'] or 'Object'}):"]
        for n, ty, default in cls["fields"]:
            py.append(f"    {n}: {py_type(ty)} = {default}")
        if cls["array"]:
            py.append(f"    {cls['array'][0]}: t.CArray[{py_type(cls['array'][1])}, {ARRAY_LENGTH}]")
        c.append(f"struct {name} {{")
        c.append(f"    {c_type(vret)} (*v)(void*);")
        for klass in chain[:depth + 1]:
            for n, ty, _ in klass["fields"]:
                c.append(f"    {c_type(ty)} {n};")
            if klass["array"]:
                c.append(f"    {c_type(klass['array'][1])} {klass['array'][0]}[{ARRAY_LENGTH}];")
        c.append("};")
        if depth == 0:
            m = cls["method"]
            q = m["param"]
            py += ["", f"    def m(self, q: {py_type(q.ty)}) -> {py_type(m['ret'])}:"]
            global_line(p, py, 2)
            py_stmts(py, m["body"], 2)
            py.append(f"        return {m['result'].py}")
            c.append(f"{c_type(m['ret'])} {name}_m(struct {name}* self, {c_type(q.ty)} q) {{")
            c_stmts(c, m["body"], 1)
            c += [f"    return {m['result'].c};", "}"]
        v = cls["virtual"]
        if depth == 0:
            py += ["", "    @t.CVTable"]
        else:
            py.append("")
        py.append(f"    def v(self) -> {py_type(vret)}:")
        global_line(p, py, 2)
        py_stmts(py, v["body"], 2)
        py.append(f"        return {v['result'].py}")
        c.append(f"{c_type(vret)} {name}_v(void* vself) {{")
        c.append(f"    struct {name}* self = vself;")
        c_stmts(c, v["body"], 1)
        c += [f"    return {v['result'].c};", "}"]
        c.append(f"void {name}_init(struct {name}* self) {{")
        c.append(f"    self->v = {name}_v;")
        for klass in chain[:depth + 1]:
            for n, _, default in klass["fields"]:
                c.append(f"    self->{n} = {default};")
        c.append("}")
    p_ = p["prefix"]
    py += ["", f"def {p_}show(o: {base} | t.CPtr) -> {py_type(vret)}:", "    return o.v()"]
    c += [f"{c_type(vret)} {p_}show(void* o) {{", f"    return ((struct {base}*)o)->v(o);", "}"]


def zero_arrays(p, py, c):
    """Arrays start at zero in both languages (the dialect leaves locals unset)."""
    arrays = p["arrays"] + p["obj_arrays"] + p["global_arrays"]
    if arrays:
        py.append(f"    for z in range({ARRAY_LENGTH}):")
        c.append(f"    for (int z = 0; z < {ARRAY_LENGTH}; ++z) {{")
        for a in arrays:
            py.append(f"        {a.py}[z]{a.field} = 0")
            c.append(f"        {a.c}[z]{a.field} = 0;")
        c.append("    }")


def render_parts(p):
    """The dialect and C texts of one program, its main named PREFIXmain."""
    py, c = [], []
    for v in p["globals"]:
        py.append(f"{v.py}: {py_type(v.ty)} = {p['inits'][v.py]}")
        c.append(f"{c_type(v.ty)} {v.c} = {p['inits'][v.py]};")
    for a in p["global_arrays"]:
        py.append(f"{a.py}: t.CArray[{py_type(a.ty)}, {ARRAY_LENGTH}]")
        c.append(f"{c_type(a.ty)} {a.c}[{ARRAY_LENGTH}];")
    for f in p["funcs"]:
        py.append("")
        sig = ", ".join(f"{v.py}: {py_type(v.ty)}" for v in f["params"])
        py.append(f"def {f['name']}({sig}) -> {py_type(f['ret'])}:")
        global_line(p, py)
        local = f["local"]
        py.append(f"    {local.py}: {py_type(local.ty)} = 0")
        py_stmts(py, f["body"], 1)
        py.append(f"    return {f['result'].py}")
        csig = ", ".join(f"{c_type(v.ty)} {v.c}" for v in f["params"])
        c.append(f"{c_type(f['ret'])} {f['name']}({csig}) {{")
        c.append(f"    {c_type(local.ty)} {local.c} = 0;")
        c_stmts(c, f["body"], 1)
        c.append(f"    return {f['result'].c};")
        c.append("}")
    render_classes(p, py, c)
    if p["struct"]:
        name = p["struct"]["name"]
        py += ["", f"class {name}(CStruct):"] + [f"    {n}: {py_type(ty)}" for n, ty in p["struct"]["fields"]]
        c += [f"struct {name} {{"] + [f"    {c_type(ty)} {n};" for n, ty in p["struct"]["fields"]] + ["};"]
    main = f"{p['prefix']}main"
    py += ["", f"def {main}() -> t.CInt:"]
    global_line(p, py)
    c.append(f"int {main}(void) {{")
    for name, cls in p["objects"]:
        py.append(f"    {name} = {cls}()")
        c.append(f"    struct {cls} {name}; {cls}_init(&{name});")
    for v in p["locals"]:
        py.append(f"    {v.py}: {py_type(v.ty)} = {p['local_inits'][v.py]}")
        c.append(f"    {c_type(v.ty)} {v.c} = {p['local_inits'][v.py]};")
    for a in p["arrays"]:
        if not a.field:
            py.append(f"    {a.py}: t.CArray[{py_type(a.ty)}, {ARRAY_LENGTH}]")
            c.append(f"    {c_type(a.ty)} {a.c}[{ARRAY_LENGTH}];")
    if p["struct"]:
        py.append(f"    sa: t.CArray[{p['struct']['name']}, {ARRAY_LENGTH}]")
        c.append(f"    struct {p['struct']['name']} sa[{ARRAY_LENGTH}];")
    zero_arrays(p, py, c)
    py_stmts(py, p["body"], 1)
    c_stmts(c, p["body"], 1)
    py.append("    return 0")
    c += ["    return 0;", "}"]
    return py, c


PY_HEAD = ["# exit: 0", "import t", ""]
C_HEAD = ["#include <stdio.h>", ""]


def render(p):
    """(dialect text, C text) of one program."""
    py, c = render_parts(p)
    py += ["", "def main() -> t.CInt:", f"    return {p['prefix']}main()"] if p["prefix"] else []
    c += ["int main(void) {", f"    return {p['prefix']}main();", "}"] if p["prefix"] else []
    return "\n".join(PY_HEAD + py) + "\n", "\n".join(C_HEAD + c) + "\n"


def batch_marker(seed):
    return f"== seed {seed} =="


def render_batch(programs):
    """(dialect text, C text) of many programs, generated with distinct
    prefixes, in one: main runs each in turn after a line naming its seed."""
    py, c = list(PY_HEAD), list(C_HEAD)
    calls_py, calls_c = [], []
    for seed, p in programs:
        ppy, pc = render_parts(p)
        py += ppy + [""]
        c += pc + [""]
        calls_py += [f'    printf("{batch_marker(seed)}\\n")', f"    {p['prefix']}main()"]
        calls_c += [f'    printf("{batch_marker(seed)}\\n");', f"    {p['prefix']}main();"]
    py += ["def main() -> t.CInt:"] + calls_py + ["    return 0"]
    c += ["int main(void) {"] + calls_c + ["    return 0;", "}"]
    return "\n".join(py) + "\n", "\n".join(c) + "\n"


def generate(seed, prefix=""):
    return Gen(seed, prefix).program()


if __name__ == "__main__":
    import os
    seed, outdir = int(sys.argv[1]), sys.argv[2]
    os.makedirs(outdir, exist_ok=True)
    py, c = render(generate(seed))
    with open(os.path.join(outdir, "prog.py"), "w") as f:
        f.write(py)
    with open(os.path.join(outdir, "prog.c"), "w") as f:
        f.write(c)
