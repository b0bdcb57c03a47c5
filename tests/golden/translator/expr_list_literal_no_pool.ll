Traceback (most recent call last):
  File "tests/golden/translator/expr_list_literal_no_pool.py", line 2
        xs = [1, 2, 3]
SyntaxError: list literal requires pool variable in context
