lambda: 0
lambda x, y=1: x
