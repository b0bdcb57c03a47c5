/*
 * Simulates five bodies under mutual gravity and prints the total energy before and after STEPS
 * time steps, so the two figures show the integrator's drift. The state lives in parallel global
 * arrays indexed by body. All bodies must be placed before the momentum is offset, and that must
 * come before the first energy reading.
 */
#include <math.h>
#include <stdio.h>

#define BODIES 5
#define STEPS 1000000
#define PI 3.141592653589793
#define SOLAR_MASS (4 * PI * PI)
static const double DAYS_PER_YEAR = 365.24;
static double x[BODIES], y[BODIES], z[BODIES];
static double vx[BODIES], vy[BODIES], vz[BODIES];
static double mass[BODIES];

/* Velocities come in per day and masses as multiples of body 0's; both are scaled here so that the
   rest of the code works in years and SOLAR_MASS units. */
static void place(int b, double px, double py, double pz, double qx, double qy, double qz, double m) {
    x[b] = px;
    y[b] = py;
    z[b] = pz;
    vx[b] = qx * DAYS_PER_YEAR;
    vy[b] = qy * DAYS_PER_YEAR;
    vz[b] = qz * DAYS_PER_YEAR;
    mass[b] = m * SOLAR_MASS;
}

/* Gives body 0 the velocity that cancels the others' momentum, so the system as a whole does not
   drift. This relies on body 0 having mass SOLAR_MASS and starting at rest, so it adds nothing to
   the sums. */
static void offset_momentum(void) {
    double px = 0.0, py = 0.0, pz = 0.0;
    for (int i = 0; i < BODIES; i++) {
        px += vx[i] * mass[i];
        py += vy[i] * mass[i];
        pz += vz[i] * mass[i];
    }
    vx[0] = -px / SOLAR_MASS;
    vy[0] = -py / SOLAR_MASS;
    vz[0] = -pz / SOLAR_MASS;
}

static double energy(void) {
    double e = 0.0;
    for (int i = 0; i < BODIES; i++) {
        e += 0.5 * mass[i] * (vx[i] * vx[i] + vy[i] * vy[i] + vz[i] * vz[i]);
        /* Starting at i + 1 takes each pair once, so its potential energy is not counted twice. */
        for (int j = i + 1; j < BODIES; j++) {
            double dx = x[i] - x[j];
            double dy = y[i] - y[j];
            double dz = z[i] - z[j];
            e -= mass[i] * mass[j] / sqrt(dx * dx + dy * dy + dz * dz);
        }
    }
    return e;
}

static void advance(double dt) {
    for (int i = 0; i < BODIES; i++) {
        for (int j = i + 1; j < BODIES; j++) {
            double dx = x[i] - x[j];
            double dy = y[i] - y[j];
            double dz = z[i] - z[j];
            double d2 = dx * dx + dy * dy + dz * dz;
            /* The cube of the distance: one factor normalizes dx, dy and dz, the other two give
               the inverse-square law. Two bodies at the same point would divide by zero. */
            double mag = dt / (d2 * sqrt(d2));
            vx[i] -= dx * mass[j] * mag;
            vy[i] -= dy * mass[j] * mag;
            vz[i] -= dz * mass[j] * mag;
            /* The opposite sign, with the other body's mass, keeps the pair's total momentum
               unchanged. */
            vx[j] += dx * mass[i] * mag;
            vy[j] += dy * mass[i] * mag;
            vz[j] += dz * mass[i] * mag;
        }
    }
    /* Positions move only after every pair has updated the velocities, so all forces in a step
       come from the same positions. */
    for (int i = 0; i < BODIES; i++) {
        x[i] += dt * vx[i];
        y[i] += dt * vy[i];
        z[i] += dt * vz[i];
    }
}

int main(void) {
    place(0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0);
    place(1, 4.84143144246472090e+00, -1.16032004402742839e+00, -1.03622044471123109e-01, 1.66007664274403694e-03, 7.69901118419740425e-03, -6.90460016972063023e-05, 9.54791938424326609e-04);
    place(2, 8.34336671824457987e+00, 4.12479856412430479e+00, -4.03523417114321381e-01, -2.76742510726862411e-03, 4.99852801234917238e-03, 2.30417297573763929e-05, 2.85885980666130812e-04);
    place(3, 1.28943695621391310e+01, -1.51111514016986312e+01, -2.23307578892655734e-01, 2.96460137564761618e-03, 2.37847173959480950e-03, -2.96589568540237556e-05, 4.36624404335156298e-05);
    place(4, 1.53796971148509165e+01, -2.59193146099879641e+01, 1.79258772950371181e-01, 2.68067772490389322e-03, 1.62824170038242295e-03, -9.51592254519715870e-05, 5.15138902046611451e-05);
    offset_momentum();
    printf("%.9f\n", energy());
    for (int step = 0; step < STEPS; step++)
        advance(0.01);
    printf("%.9f\n", energy());
    return 0;
}
