"""Reduces a program tree of gen.py while a test of it still holds.

The reducer works on the tree, not on the text: the dialect program and
its C twin are written from the same tree, so every trial is a pair of
programs that mean the same. A trial changes one thing:
  - deletes a run of statements of one body (halves first, then single ones),
  - replaces an `if` by the statements of one of its branches,
  - deletes a function no call names any more, a variable, array, class
    or struct that no statement uses,
  - sets a variable's or field's initial value to zero,
  - replaces an expression node by a constant of its type, by one of its
    operands of the same type, or shrinks a literal toward zero.
Types never change, so both texts stay well-typed; what a value change
can break (a divisor that becomes zero, an index out of bounds, an
overflow) is for `interesting` to reject (scripts/difftest runs the C twin
under the undefined-behaviour sanitizer). Passes repeat until none of them
finds a smaller program that is still interesting.
"""
import copy
import re

import gen


def bodies(program):
    """Every statement list of the tree, in a fixed order."""
    lists = [program["body"]] + [f["body"] for f in program["funcs"]]
    for cls in (program["classes"] or {}).get("chain", []):
        lists += [cls["virtual"]["body"]] + ([cls["method"]["body"]] if "method" in cls else [])
    found = []
    while lists:
        body = lists.pop()
        found.append(body)
        for s in body:
            if s[0] in ("if", "for", "while"):
                lists += [part for part in s[1:] if isinstance(part, list)]
    return found


def results(program):
    """The return expressions of functions, methods and virtual methods."""
    found = [f["result"] for f in program["funcs"]]
    for cls in (program["classes"] or {}).get("chain", []):
        found += [cls["virtual"]["result"]] + ([cls["method"]["result"]] if "method" in cls else [])
    return found


def roots(statement):
    """The expressions of one statement (an element target's index first)."""
    kind = statement[0]
    if kind == "assign":
        return list(statement[1].kids) + [statement[2]]
    if kind == "aug":
        return list(statement[1].kids) + [statement[3]]
    if kind in ("if", "print"):
        return [statement[1]]
    if kind == "for" and isinstance(statement[1][1], gen.Expr):
        return [statement[1][1]]
    return []


def expressions(program):
    """Every expression node once, each before its operands."""
    seen, order = set(), []

    def visit(e):
        if id(e) not in seen:
            seen.add(id(e))
            order.append(e)
            for kid in e.kids:
                visit(kid)

    for body in bodies(program):
        for s in body:
            for root in roots(s):
                visit(root)
    for root in results(program):
        visit(root)
    return order


def smaller_constants(e):
    """Constants of `e`'s type to try in its place: zero and one for any
    node; for a literal, only values nearer zero."""
    if e.ty == "bool":
        return [] if e.value is not None else [True, False]
    kind = float if e.ty == "f64" else int
    if e.value is None:
        return [kind(0), kind(1)]
    half = kind(int(e.value / 2))
    return [v for v in dict.fromkeys([kind(0), kind(1), half]) if abs(v) < abs(e.value)]


def replacements(e):
    """Nodes that may stand for `e`: constants, then operands of its type."""
    return [gen.literal(e.ty, v) for v in smaller_constants(e)] + [k for k in e.kids if k.ty == e.ty]


def called(program):
    return {e.calls for e in expressions(program) if e.calls}


def used_text(program):
    """The dialect text of every statement target and expression: a
    declaration whose name it does not hold is not needed."""
    texts = [e.py for e in expressions(program)]
    texts += [s[1].py for body in bodies(program) for s in body if s[0] in ("assign", "aug")]
    return " ".join(texts)


def unused(program, name):
    return re.search(rf"(?<![\w.]){re.escape(name)}\b", used_text(program)) is None


def declarations(program):
    """(what, name) of each declaration the program may do without: main's
    locals and arrays, globals, the array of structs, the objects and classes."""
    found = [("locals", v.py) for v in program["locals"]]
    found += [("globals", v.py) for v in program["globals"]]
    found += [("arrays", a.py) for a in program["arrays"] if not a.field]
    found += [("global_arrays", a.py) for a in program["global_arrays"]]
    found += [("struct", "sa")] if program["struct"] else []
    found += [("classes", name) for name, _ in program["objects"][:1]]
    return found


def undeclare(program, what, name):
    """Removes a declaration; False when the program still uses it."""
    if what == "classes":
        if any(not unused(program, o) for o, _ in program["objects"]):
            return False
        program.update(classes=None, objects=[], obj_arrays=[])
        return True
    if not unused(program, name):
        return False
    if what == "struct":
        program["struct"] = None
        program["arrays"] = [a for a in program["arrays"] if not a.field]
    else:
        program[what] = [v for v in program[what] if v.py != name]
    return True


def initial_values(program):
    """(dictionary, key, type) of every initial value: globals, main's locals, class fields."""
    found = [(program["inits"], v.py, v.ty) for v in program["globals"]]
    found += [(program["local_inits"], v.py, v.ty) for v in program["locals"]]
    for cls in (program["classes"] or {}).get("chain", []):
        found += [(cls["fields"], i, ty) for i, (_, ty, _) in enumerate(cls["fields"])]
    return found


def current(where):
    table, key, _ = where
    value = table[key]
    return value[2] if isinstance(value, tuple) else value


def set_zero(where):
    table, key, ty = where
    zero = 0.0 if ty == "f64" else 0
    table[key] = (table[key][0], table[key][1], zero) if isinstance(table[key], tuple) else zero


class Reducer:
    def __init__(self, program, interesting):
        self.program, self.interesting = program, interesting
        self.trials = 0

    def attempt(self, change):
        """Applies `change` to a copy; keeps the copy when it is still interesting."""
        trial = copy.deepcopy(self.program)
        if change(trial) is False:
            return False
        self.trials += 1
        if not self.interesting(trial):
            return False
        self.program = trial
        return True

    def delete_statements(self):
        changed = False
        index = 0
        while index < len(bodies(self.program)):
            size = len(bodies(self.program)[index])
            while size >= 1:
                start = 0
                while start < len(bodies(self.program)[index]):
                    def delete(trial, start=start, size=size):
                        del bodies(trial)[index][start:start + size]
                    if self.attempt(delete):
                        changed = True
                    else:
                        start += size
                size //= 2
            index += 1
        return changed

    def splice_ifs(self):
        changed = False
        for index in range(len(bodies(self.program))):
            position = 0
            while index < len(bodies(self.program)) and position < len(bodies(self.program)[index]):
                spliced = False
                if bodies(self.program)[index][position][0] == "if":
                    for branch in (2, 3):
                        def splice(trial, branch=branch):
                            body = bodies(trial)[index]
                            body[position:position + 1] = body[position][branch]
                        if self.attempt(splice):
                            changed = spliced = True
                            break
                position += 0 if spliced else 1
        return changed

    def delete_functions(self):
        changed = False
        for name in [f["name"] for f in self.program["funcs"]]:
            def delete(trial, name=name):
                if name in called(trial):
                    return False
                trial["funcs"] = [f for f in trial["funcs"] if f["name"] != name]
            changed |= self.attempt(delete)
        return changed

    def delete_declarations(self):
        changed = False
        for what, name in declarations(self.program):
            changed |= self.attempt(lambda trial, what=what, name=name: undeclare(trial, what, name))
        return changed

    def zero_initial_values(self):
        changed = False
        for i, where in enumerate(initial_values(self.program)):
            if current(where) != 0:
                changed |= self.attempt(lambda trial, i=i: set_zero(initial_values(trial)[i]))
        return changed

    def simplify_expressions(self):
        changed = False
        index = 0
        while index < len(expressions(self.program)):
            # A replaced node is tried again: what stands there now may shrink further.
            if any(self.attempt(lambda trial, choice=choice: self.replace(trial, index, choice))
                   for choice in range(len(replacements(expressions(self.program)[index])))):
                changed = True
            else:
                index += 1
        return changed

    @staticmethod
    def replace(trial, index, choice):
        node = expressions(trial)[index]
        by = replacements(node)[choice]
        node.__dict__ = dict(vars(by), kids=list(by.kids))

    def run(self):
        passes = [self.delete_statements, self.splice_ifs, self.delete_functions,
                  self.delete_declarations, self.zero_initial_values, self.simplify_expressions]
        while any([step() for step in passes]):
            pass
        return self.program


def reduce(program, interesting):
    """The smallest program the passes reach from `program` for which
    `interesting(program)` still holds, and the number of trials run."""
    reducer = Reducer(program, interesting)
    return reducer.run(), reducer.trials
