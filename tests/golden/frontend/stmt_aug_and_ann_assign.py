x += 1
x: int = 3
