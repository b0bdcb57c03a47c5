a = 'single' "double" r'\raw' b'bytes' rb"\x00" u'uni'
b = '''triple
quoted ''' + """with "quotes" inside"""
c = 'esc\n\t\\\'\"\0end'
d = 'line \
joined'
e = 'unterminated
