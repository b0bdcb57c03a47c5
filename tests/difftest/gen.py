#!/usr/bin/env python3
"""A seeded random program generator for the typed subset of the dialect.

One tree is written twice: as a dialect program (NAME.py) and as the C
program that means the same (NAME.c), so that clang is the oracle for
widths, wrapping and conversions. Undefined behaviour is avoided by
construction: every signed operation gets operands whose value interval
keeps the result in range (a wide operand is masked first), divisors are
never zero, shift counts are constants below the width.

    gen.py SEED OUTDIR          writes OUTDIR/prog.py and OUTDIR/prog.c
The tree is also importable (generate, render) for the reducer.
"""
import random
import sys

# name: (dialect type, C type, bits, signed, printf conversion)
TYPES = {
    "i8": ("t.CInt8T", "signed char", 8, True, "%d"),
    "i16": ("t.CInt16T", "short", 16, True, "%d"),
    "i32": ("t.CInt", "int", 32, True, "%d"),
    "i64": ("t.CInt64", "long long", 64, True, "%lld"),
    "u32": ("t.CUInt32T", "unsigned", 32, False, "%u"),
    "u64": ("t.CUInt64T", "unsigned long long", 64, False, "%llu"),
}
INT_TYPES = list(TYPES)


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
    """An integer expression: its two texts, its C type and its value interval."""

    def __init__(self, py, c, ty, lo, hi):
        self.py, self.c, self.ty, self.lo, self.hi = py, c, ty, lo, hi


class Gen:
    def __init__(self, seed):
        self.r = random.Random(seed)
        self.globals = []  # (name, ty)
        self.functions = []  # (name, params, ret)
        self.loops = 0

    def const(self, ty):
        lo, hi = type_range(ty)
        v = self.r.randint(max(lo, -100), min(hi, 100)) if self.r.random() < 0.8 else self.r.randint(lo, hi)
        return v

    def leaf(self, scope):
        r = self.r
        if scope and r.random() < 0.75:
            name, ty = r.choice(scope)
            lo, hi = type_range(ty)
            return Expr(name, name, promoted(ty), lo, hi)
        v = r.randint(0, 200)
        return Expr(str(v), str(v), "i32", v, v)

    def masked(self, e):
        """`e` bounded to [0, 1023]: an and with a mask is defined for every value."""
        return Expr(f"({e.py} & 1023)", f"({e.c} & 1023)", e.ty, 0, 1023)

    def expr(self, scope, depth=0):
        r = self.r
        if depth > 2 or r.random() < 0.3:
            return self.leaf(scope)
        a, b = self.expr(scope, depth + 1), self.expr(scope, depth + 1)
        op = r.choice(["+", "-", "*", "&", "|", "^", "/", "%", "<<", ">>"])
        ty = common(a.ty, b.ty)
        signed = TYPES[ty][3]
        if op in ("<<", ">>"):
            k = r.randint(0, 7)
            if signed:
                a = self.masked(a) if a.lo < 0 or a.hi > 1023 else a
                lo, hi = (a.lo << k, a.hi << k) if op == "<<" else (a.lo >> k, a.hi >> k)
            else:
                lo, hi = type_range(a.ty)
            return Expr(f"({a.py} {op} {k})", f"({a.c} {op} {k})", a.ty, lo, hi)
        if op in ("/", "%"):
            b = Expr(f"(({b.py} & 15) + 1)", f"(({b.c} & 15) + 1)", b.ty, 1, 16)
            ty = common(a.ty, b.ty)
            if TYPES[ty][3]:
                # C truncates toward zero; keep the dividend non-negative so
                # that both languages' rules agree on every value.
                if a.lo < 0:
                    a = self.masked(a)
                return Expr(f"({a.py} {op} {b.py})", f"({a.c} {op} {b.c})", ty, 0, a.hi)
            lo, hi = type_range(ty)
            return Expr(f"({a.py} {op} {b.py})", f"({a.c} {op} {b.c})", ty, lo, hi)
        if op in ("&", "|", "^") or not signed:
            lo, hi = type_range(ty)
            if op == "&" and a.lo >= 0 and b.lo >= 0:
                lo, hi = 0, min(a.hi, b.hi)
            return Expr(f"({a.py} {op} {b.py})", f"({a.c} {op} {b.c})", ty, lo, hi)
        tlo, thi = type_range(ty)

        def bound(x, y):
            cands = {"+": [x.lo + y.lo, x.hi + y.hi], "-": [x.lo - y.hi, x.hi - y.lo],
                     "*": [x.lo * y.lo, x.lo * y.hi, x.hi * y.lo, x.hi * y.hi]}[op]
            return min(cands), max(cands)

        lo, hi = bound(a, b)
        if lo < tlo or hi > thi:
            a, b = self.masked(a), self.masked(b)
            ty = common(a.ty, b.ty)
            lo, hi = bound(a, b)
        return Expr(f"({a.py} {op} {b.py})", f"({a.c} {op} {b.c})", ty, lo, hi)

    def cond(self, scope):
        r = self.r
        a, b = self.leaf(scope), self.leaf(scope)
        cmp = r.choice(["<", "<=", ">", ">=", "==", "!="])
        # Signed and unsigned operands compare by C's usual conversions; the
        # generator keeps such pairs apart so no reader needs those rules.
        if TYPES[common(a.ty, b.ty)][3] != (TYPES[a.ty][3] and TYPES[b.ty][3]):
            b = a
        py, c = f"{a.py} {cmp} {b.py}", f"{a.c} {cmp} {b.c}"
        if r.random() < 0.3:
            x, y = self.leaf(scope), self.leaf(scope)
            if TYPES[common(x.ty, y.ty)][3] == (TYPES[x.ty][3] and TYPES[y.ty][3]):
                word, sym = r.choice([("and", "&&"), ("or", "||")])
                py, c = f"({py}) {word} ({x.py} != {y.py})", f"({c}) {sym} ({x.c} != {y.c})"
        if r.random() < 0.15:
            py, c = f"not ({py})", f"!({c})"
        return py, c

    # Statements are ("kind", ...) tuples; bodies are lists, so the reducer
    # can delete any element of any list.
    def stmts(self, scope, depth, loop):
        return [self.stmt(scope, depth, loop) for _ in range(self.r.randint(1, 4 if depth else 8))]

    def stmt(self, scope, depth, loop):
        r = self.r
        k = r.random()
        if depth < 2 and k < 0.15:
            return ("if", self.cond(scope), self.stmts(scope, depth + 1, loop), self.stmts(scope, depth + 1, loop))
        if depth < 2 and k < 0.25:
            return ("for", r.randint(0, 5), self.stmts(scope, depth + 1, True))
        if depth < 2 and k < 0.3:
            # Each loop has its own counter, numbered before its body: a
            # dialect local lives in the whole function, so an inner loop
            # that reused the outer counter would reset it forever (C's
            # block scope would hide that).
            self.loops += 1
            number = self.loops
            return ("while", r.randint(0, 4), self.stmts(scope, depth + 1, True), number)
        if loop and k < 0.36:
            return ("if", self.cond(scope), [("break",) if r.random() < 0.5 else ("continue",)], [])
        if self.functions and k < 0.45:
            name, params, ret = r.choice(self.functions)
            target = r.choice([v for v in scope if v[1] in TYPES])
            return ("call", target, name, [self.expr(scope) for _ in params])
        name, ty = r.choice(scope)
        return ("assign", name, ty, self.expr(scope))

    def function(self, index):
        r = self.r
        params = [(f"p{i}", r.choice(INT_TYPES)) for i in range(r.randint(1, 3))]
        ret = r.choice(INT_TYPES)
        local = (f"l{index}", r.choice(INT_TYPES))
        scope = params + [local] + self.globals
        body = self.stmts(scope, 1, False)
        result = self.expr(params + [local])
        return {"name": f"f{index}", "params": params, "ret": ret, "local": local, "body": body, "result": result}

    def program(self):
        r = self.r
        self.globals = [(f"g{i}", r.choice(INT_TYPES)) for i in range(r.randint(1, 3))]
        inits = {name: self.const(ty) for name, ty in self.globals}
        funcs = []
        for i in range(r.randint(0, 3)):
            f = self.function(i)
            funcs.append(f)
            self.functions.append((f["name"], f["params"], f["ret"]))
        locals_ = [(f"v{i}", r.choice(INT_TYPES)) for i in range(r.randint(2, 5))]
        body = self.stmts(locals_ + self.globals, 0, False)
        return {"globals": self.globals, "inits": inits, "funcs": funcs, "locals": locals_,
                "local_inits": {n: self.const(t) for n, t in locals_}, "body": body}


def py_stmts(out, stmts, ind, globals_):
    pad = "    " * ind
    if not stmts:
        out.append(pad + "pass")
    for s in stmts:
        kind = s[0]
        if kind == "assign":
            _, name, ty, e = s
            out.append(f"{pad}{name} = {e.py}")
            out.append(f'{pad}printf("{name}={TYPES[ty][4]}\\n", {name})')
        elif kind == "call":
            _, (name, ty), fn, args = s
            out.append(f"{pad}{name} = {fn}({', '.join(a.py for a in args)})")
            out.append(f'{pad}printf("{name}={TYPES[ty][4]}\\n", {name})')
        elif kind == "if":
            out.append(f"{pad}if {s[1][0]}:")
            py_stmts(out, s[2], ind + 1, globals_)
            if s[3]:
                out.append(f"{pad}else:")
                py_stmts(out, s[3], ind + 1, globals_)
        elif kind == "for":
            out.append(f"{pad}for i{ind} in range({s[1]}):")
            py_stmts(out, s[2], ind + 1, globals_)
        elif kind == "while":
            out.append(f"{pad}w{s[3]}: t.CInt = 0")
            out.append(f"{pad}while w{s[3]} < {s[1]}:")
            out.append(f"{pad}    w{s[3]} = w{s[3]} + 1")
            py_stmts(out, s[2], ind + 1, globals_)
        else:
            out.append(pad + kind)


def c_stmts(out, stmts, ind):
    pad = "    " * ind
    for s in stmts:
        kind = s[0]
        if kind == "assign":
            _, name, ty, e = s
            out.append(f"{pad}{name} = {e.c};")
            out.append(f'{pad}printf("{name}={TYPES[ty][4]}\\n", {name});')
        elif kind == "call":
            _, (name, ty), fn, args = s
            out.append(f"{pad}{name} = {fn}({', '.join(a.c for a in args)});")
            out.append(f'{pad}printf("{name}={TYPES[ty][4]}\\n", {name});')
        elif kind == "if":
            out.append(f"{pad}if ({s[1][1]}) {{")
            c_stmts(out, s[2], ind + 1)
            out.append(f"{pad}}} else {{")
            c_stmts(out, s[3], ind + 1)
            out.append(f"{pad}}}")
        elif kind == "for":
            out.append(f"{pad}for (long long i{ind} = 0; i{ind} < {s[1]}; ++i{ind}) {{")
            c_stmts(out, s[2], ind + 1)
            out.append(f"{pad}}}")
        elif kind == "while":
            out.append(f"{pad}{{ int w{s[3]} = 0; while (w{s[3]} < {s[1]}) {{")
            out.append(f"{pad}    w{s[3]} = w{s[3]} + 1;")
            c_stmts(out, s[2], ind + 1)
            out.append(f"{pad}}} }}")
        else:
            out.append(f"{pad}{kind};")


def render(p):
    py = ["# exit: 0", "import t", ""]
    c = ["#include <stdio.h>", ""]
    for name, ty in p["globals"]:
        py.append(f"{name}: {TYPES[ty][0]} = {p['inits'][name]}")
        c.append(f"{TYPES[ty][1]} {name} = {p['inits'][name]};")
    gnames = ", ".join(n for n, _ in p["globals"])
    for f in p["funcs"]:
        py.append("")
        sig = ", ".join(f"{n}: {TYPES[t][0]}" for n, t in f["params"])
        py.append(f"def {f['name']}({sig}) -> {TYPES[f['ret']][0]}:")
        py.append(f"    global {gnames}")
        ln, lt = f["local"]
        py.append(f"    {ln}: {TYPES[lt][0]} = 0")
        py_stmts(py, f["body"], 1, p["globals"])
        py.append(f"    return {f['result'].py}")
        csig = ", ".join(f"{TYPES[t][1]} {n}" for n, t in f["params"])
        c.append(f"{TYPES[f['ret']][1]} {f['name']}({csig}) {{")
        c.append(f"    {TYPES[lt][1]} {ln} = 0;")
        c_stmts(c, f["body"], 1)
        c.append(f"    return {f['result'].c};")
        c.append("}")
    py += ["", "def main() -> t.CInt:", f"    global {gnames}"]
    c.append("int main(void) {")
    for name, ty in p["locals"]:
        py.append(f"    {name}: {TYPES[ty][0]} = {p['local_inits'][name]}")
        c.append(f"    {TYPES[ty][1]} {name} = {p['local_inits'][name]};")
    py_stmts(py, p["body"], 1, p["globals"])
    c_stmts(c, p["body"], 1)
    py.append("    return 0")
    c += ["    return 0;", "}"]
    return "\n".join(py) + "\n", "\n".join(c) + "\n"


def generate(seed):
    return Gen(seed).program()


if __name__ == "__main__":
    import os
    seed, outdir = int(sys.argv[1]), sys.argv[2]
    os.makedirs(outdir, exist_ok=True)
    py, c = render(generate(seed))
    with open(os.path.join(outdir, "prog.py"), "w") as f:
        f.write(py)
    with open(os.path.join(outdir, "prog.c"), "w") as f:
        f.write(c)
