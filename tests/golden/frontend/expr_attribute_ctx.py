obj.attr = 1
obj.attr += 1
obj.attr -= 1
obj.attr *= 2
