Traceback (most recent call last):
  File "tests/golden/translator/expr_list_literal_no_init.py", line 14
        xs = [1]
SyntaxError: 类 'list[int]' 没有方法 '__init__'
