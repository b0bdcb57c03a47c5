a or b or c
a and b or c
