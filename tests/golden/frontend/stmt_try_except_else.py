try:
    pass
except ValueError as e:
    raise
except:
    raise X from e
else:
    pass
