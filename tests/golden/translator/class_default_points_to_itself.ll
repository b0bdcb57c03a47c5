Traceback (most recent call last):
  File "tests/golden/translator/class_default_points_to_itself.py", line 9
        inner: P | t.CPtr = P()
SyntaxError: 类 'P' 的字段默认值又构造了它自身
