a if c
