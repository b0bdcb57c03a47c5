import t

counter: t.CInt64 = 5
x = 3

def bump(n: int) -> int:
    global counter
    global x
    counter = counter + n
    counter += 1
    x: int = 9
    return x
