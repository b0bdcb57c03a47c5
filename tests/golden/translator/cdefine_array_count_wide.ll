Traceback (most recent call last):
  File "tests/golden/translator/cdefine_array_count_wide.py", line 6
        values: t.CArray[t.CInt, N]
SyntaxError: t.CArray count 过大
