Traceback (most recent call last):
  File "tests/golden/translator/class_unknown_method.py", line 11
        return p.missing()
SyntaxError: 类 'P' 没有方法 'missing'
