import t
x = 3
x = 4
y: t.CInt64 = 7
counter: t.CInt64 = 5
w: t.CChar
print("x")
while x:
    x = 1
