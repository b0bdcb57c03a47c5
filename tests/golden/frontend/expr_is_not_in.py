x is not None
x not in y
