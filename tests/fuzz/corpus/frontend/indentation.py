def f(a, b=2, *args, **kw):
    if a:
	return b  # tab
    elif b:
        for i in range(3):
            pass
      # between levels
    else:
        while True:
            break
        
class C(Base, metaclass=M):
    x: int = 1
    def m(self): return self.x
