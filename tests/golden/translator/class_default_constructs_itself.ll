Traceback (most recent call last):
  File "tests/golden/translator/class_default_constructs_itself.py", line 7
        inner: P = P()
SyntaxError: 类 'P' 的字段默认值又构造了它自身
