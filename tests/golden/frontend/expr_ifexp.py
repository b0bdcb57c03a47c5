a if c else b
