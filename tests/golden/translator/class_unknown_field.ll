Traceback (most recent call last):
  File "tests/golden/translator/class_unknown_field.py", line 8
        p.nothing = 2
SyntaxError: attribute ptr is None: p.nothing
