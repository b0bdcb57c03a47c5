Traceback (most recent call last):
  File "tests/golden/translator/stmt_for_bad_call.py", line 5
        for x in items():
SyntaxError: 仅支持 range() 或指针迭代，got call 'items'
