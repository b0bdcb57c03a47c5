1.5
'hi'
None
