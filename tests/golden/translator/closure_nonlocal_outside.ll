Traceback (most recent call last):
  File "tests/golden/translator/closure_nonlocal_outside.py", line 6
        n = 1
SyntaxError: nonlocal 变量 'n' 只能在嵌套函数中使用
