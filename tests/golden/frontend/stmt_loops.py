for i, j in pairs:
    continue
else:
    pass
while x:
    break
else:
    pass
