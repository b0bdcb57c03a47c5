Traceback (most recent call last):
  File "tests/golden/translator/expr_module_global.py", line 5
        p = os.environ
SyntaxError: 无法解析的模块属性 'os.environ'：模块 'os' 已导入但未被编译
