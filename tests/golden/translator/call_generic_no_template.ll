Traceback (most recent call last):
  File "tests/golden/translator/call_generic_no_template.py", line 2
        x = Box[int](1)
SyntaxError: 泛型类 'Box' 未找到模板，可能未 import 定义模块
