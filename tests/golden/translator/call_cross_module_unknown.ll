Traceback (most recent call last):
  File "tests/golden/translator/call_cross_module_unknown.py", line 2
        return geo.area(3)
SyntaxError: 跨模块调用 'geo.area' 找不到模块 SHA1
