/*
 * Estimates the spectral norm of an N by N matrix by power iteration, computing its entries on
 * demand instead of storing them.
 */
#include <math.h>
#include <stdio.h>

#define N 1000
/* u, v and a scratch vector, one after the other. */
static double w[3 * N];

/* The integer division is exact because one of two consecutive numbers is even. entry(0, 1) is 1/2
   and entry(1, 0) is 1/3, so the matrix is not symmetric. */
static double entry(long long i, long long j) {
    return 1.0 / ((i + j) * (i + j + 1) / 2 + i + 1);
}

static void mul_av(long long src, long long dst) {
    for (long long i = 0; i < N; i++) {
        double s = 0.0;
        for (long long j = 0; j < N; j++)
            s += entry(i, j) * w[src + j];
        w[dst + i] = s;
    }
}

static void mul_atv(long long src, long long dst) {
    for (long long i = 0; i < N; i++) {
        double s = 0.0;
        for (long long j = 0; j < N; j++)
            s += entry(j, i) * w[src + j];
        w[dst + i] = s;
    }
}

static void mul_atav(long long src, long long dst) {
    /* The scratch third holds the intermediate product, so src stays intact. */
    mul_av(src, 2 * N);
    mul_atv(2 * N, dst);
}

int main(void) {
    for (int i = 0; i < N; i++)
        w[i] = 1.0;
    for (int round = 0; round < 10; round++) {
        mul_atav(0, N);
        mul_atav(N, 0);
    }
    /* Here u is the product applied to v, so vbv / vv approximates the largest eigenvalue and its
       root the norm. */
    double vbv = 0.0;
    double vv = 0.0;
    for (int i = 0; i < N; i++) {
        vbv += w[i] * w[N + i];
        vv += w[N + i] * w[N + i];
    }
    printf("%.9f\n", sqrt(vbv / vv));
    return 0;
}
