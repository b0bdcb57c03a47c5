pass; break; continue
return
return a, b
global g, h
nonlocal n
del a, b.c, d[0]
assert x, 'msg'
x = yield y
