/*
 * Walks through all N! orderings of 0..N-1, counting for each the prefix reversals needed to bring
 * 0 to the front, and prints an alternating sum of the counts and their maximum. The reversals
 * destroy their input, so they run on a copy while perm1 keeps the enumeration state.
 */
#include <stdio.h>

#define N 10
static int perm[N];
static int perm1[N];
static int count[N];

static int flips(void) {
    for (int i = 0; i < N; i++)
        perm[i] = perm1[i];
    int flipped = 0;
    int k = perm[0];
    /* A leading 3 reverses the first four elements, which puts that 3 at index 3. */
    while (k != 0) {
        int lo = 0;
        int hi = k;
        while (lo < hi) {
            int swap = perm[lo];
            perm[lo] = perm[hi];
            perm[hi] = swap;
            lo += 1;
            hi -= 1;
        }
        flipped += 1;
        k = perm[0];
    }
    return flipped;
}

int main(void) {
    for (int i = 0; i < N; i++)
        perm1[i] = i;
    int checksum = 0;
    int max_flips = 0;
    int permutation = 0;
    int r = N;
    for (;;) {
        while (r != 1) {
            count[r - 1] = r;
            r -= 1;
        }
        int f = flips();
        if (f > max_flips)
            max_flips = f;
        if (permutation % 2 == 0)
            checksum += f;
        else
            checksum -= f;
        int done = 1;
        while (r != N) {
            int first = perm1[0];
            for (int i = 0; i < r; i++)
                perm1[i] = perm1[i + 1];
            perm1[r] = first;
            /* At zero, the prefix of r + 1 elements has gone through all its rotations, so the
               next longer prefix is rotated. */
            count[r] -= 1;
            if (count[r] > 0) {
                done = 0;
                break;
            }
            r += 1;
        }
        if (done != 0)
            break;
        permutation += 1;
    }
    printf("%d\nPfannkuchen(%d) = %d\n", checksum, N, max_flips);
    return 0;
}
