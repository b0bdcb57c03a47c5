# kestavo-ir: --mode 2
import os

def main() -> int:
    p = os.environ
    return 0
