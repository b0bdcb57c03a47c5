import t
p: t.CPtr = None
q: t.CPtr | t.CInt = 0
r: t.CPtr = 16
d: t.CDouble = 1.5
f: t.CFloat = 2
g: t.CDouble
arr: t.CArray[t.CInt, 4]
v: t.CVoid = 1
u: Unknown = 9
