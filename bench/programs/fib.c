/*
 * Times plain double recursion, with no memoization, by computing fib(35).
 */
#include <stdio.h>

static long long fib(long long n) {
    if (n < 2)
        return n;
    return fib(n - 1) + fib(n - 2);
}

int main(void) {
    printf("fib(35) = %lld\n", fib(35));
    return 0;
}
