x[1:2]
x[::2]
x[a, b]
x[i] = v
