()
(1,)
(a, b)
[1, 2]
[]
(yield)
x = await y
z := 3
