data = {
    'k': [1, 2, (3,
                4)],  # comment inside
    **extra,
}
s = x[1:2, ::3, ...]
y = (lambda a, /, b, *, c: a)(1)(
)
z = [i for i in range(10) if i % 2 for j in ()] ; w = {a: b for a, b in p}
match cmd:
    case [x, *rest] if x > 0:
        pass
    case {"k": v, **kw} | Point(x=0):
        pass
)]} $ ? ! `
