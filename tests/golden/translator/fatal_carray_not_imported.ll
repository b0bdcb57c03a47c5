Traceback (most recent call last):
  File "tests/golden/translator/fatal_carray_not_imported.py", line 3
    buf: t.CArray[t.CInt, 4]
SyntaxError: t.CArray 模块未导入
