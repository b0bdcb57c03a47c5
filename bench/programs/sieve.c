/*
 * Counts the primes up to LIMIT with a sieve of Eratosthenes, ten times over, refilling the flags
 * each round.
 */
#include <stdio.h>

#define LIMIT 4000000
static char flags[LIMIT + 1];

static long long count_primes(void) {
    for (long long i = 0; i < LIMIT + 1; i++)
        flags[i] = 1;
    long long count = 0;
    for (long long p = 2; p <= LIMIT; p++) {
        if (flags[p] != 0) {
            count += 1;
            /* Smaller multiples already fell to smaller primes. The square needs 64 bits, as p
               nears 4000000. */
            for (long long m = p * p; m <= LIMIT; m += p)
                flags[m] = 0;
        }
    }
    return count;
}

int main(void) {
    long long total = 0;
    for (int round = 0; round < 10; round++)
        total += count_primes();
    printf("primes below %d, 10 rounds: %lld\n", LIMIT, total);
    return 0;
}
