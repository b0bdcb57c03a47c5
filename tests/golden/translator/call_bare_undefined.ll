Traceback (most recent call last):
  File "tests/golden/translator/call_bare_undefined.py", line 2
        g()
SyntaxError: 裸名调用 'g' 未定义且未导入
