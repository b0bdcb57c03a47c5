Traceback (most recent call last):
  File "tests/golden/translator/class_struct_no_address.py", line 16
        return shift(origin(), 1)
SyntaxError: 按值的结构体或数组没有可取的地址，不能用作指针
