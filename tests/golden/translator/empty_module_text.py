# kestavo-ir: --mode 2
