from . import x
from ..pkg.mod import (a as b,
    c)
from m import *
