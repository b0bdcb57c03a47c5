if a:
    x = 1
elif b:
    x = 2
else:
    x = 3
if a:
    pass
