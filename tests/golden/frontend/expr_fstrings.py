f'a{x!r:>10}b'
f'{x}'
f'{{}}'
f'{x'
