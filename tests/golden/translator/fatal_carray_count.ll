Traceback (most recent call last):
  File "tests/golden/translator/fatal_carray_count.py", line 3
    buf: t.CArray[t.CInt, 0]
SyntaxError: t.CArray count 必须为正数
