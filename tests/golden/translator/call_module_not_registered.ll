Traceback (most recent call last):
  File "tests/golden/translator/call_module_not_registered.py", line 4
        return mathlib.square(3)
SyntaxError: 模块 'mathlib' 已导入但 SHA1 未注册（该模块未被编译）
