/*
 * Searches every start below LIMIT for the longest Collatz chain and prints that start with its
 * length.
 */
#include <stdio.h>

#define LIMIT 1000000

static long long chain_length(long long start) {
    long long n = start;
    /* The start counts as a step, so 6, 3, 10, 5, 16, 8, 4, 2, 1 gives 9. */
    long long steps = 1;
    while (n != 1) {
        if (n % 2 == 0)
            n = n / 2;
        else
            n = 3 * n + 1;
        steps += 1;
    }
    return steps;
}

int main(void) {
    long long best = 0;
    long long best_start = 0;
    for (long long i = 1; i < LIMIT; i++) {
        long long steps = chain_length(i);
        if (steps > best) {
            best = steps;
            best_start = i;
        }
    }
    printf("longest chain below %d starts at %lld: %lld steps\n", LIMIT, best_start, best);
    return 0;
}
