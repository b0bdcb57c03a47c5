Traceback (most recent call last):
  File "tests/golden/translator/class_default_constructs_itself.py", line 5
    class P(Object):
SyntaxError: 类 'P' 的字段 'inner' 按值包含类本身（指向它要写成 P | t.CPtr）
