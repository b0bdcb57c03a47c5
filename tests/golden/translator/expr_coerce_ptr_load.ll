Traceback (most recent call last):
  File "tests/golden/translator/expr_coerce_ptr_load.py", line 4
        x: int = p
SyntaxError: 不能把指针或字符串赋给整数变量 'x'（取地址请写 t.CInt64T(...)）
