import t

class Color(CEnum):
    RED: t.CInt = 1
