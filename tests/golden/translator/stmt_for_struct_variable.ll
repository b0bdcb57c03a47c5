Traceback (most recent call last):
  File "tests/golden/translator/stmt_for_struct_variable.py", line 8
        for p in range(3):
SyntaxError: for 循环变量 'p' 不是数值或指针类型
