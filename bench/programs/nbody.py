import t

BODIES: t.CDefine = 5
STEPS: t.CDefine = 1000000
SOLAR_MASS: t.CDouble = 4 * 3.141592653589793 * 3.141592653589793
DAYS_PER_YEAR: t.CDouble = 365.24
x: t.CArray[t.CDouble, BODIES]
y: t.CArray[t.CDouble, BODIES]
z: t.CArray[t.CDouble, BODIES]
vx: t.CArray[t.CDouble, BODIES]
vy: t.CArray[t.CDouble, BODIES]
vz: t.CArray[t.CDouble, BODIES]
mass: t.CArray[t.CDouble, BODIES]


def sqrt(v: t.CDouble) -> t.CDouble | t.CExtern:
    pass


def place(b: t.CInt, px: t.CDouble, py: t.CDouble, pz: t.CDouble, qx: t.CDouble, qy: t.CDouble, qz: t.CDouble, m: t.CDouble):
    x[b] = px
    y[b] = py
    z[b] = pz
    vx[b] = qx * DAYS_PER_YEAR
    vy[b] = qy * DAYS_PER_YEAR
    vz[b] = qz * DAYS_PER_YEAR
    mass[b] = m * SOLAR_MASS


def offset_momentum():
    px: t.CDouble = 0.0
    py: t.CDouble = 0.0
    pz: t.CDouble = 0.0
    for i in range(BODIES):
        px += vx[i] * mass[i]
        py += vy[i] * mass[i]
        pz += vz[i] * mass[i]
    vx[0] = -px / SOLAR_MASS
    vy[0] = -py / SOLAR_MASS
    vz[0] = -pz / SOLAR_MASS


def energy() -> t.CDouble:
    e: t.CDouble = 0.0
    for i in range(BODIES):
        e += 0.5 * mass[i] * (vx[i] * vx[i] + vy[i] * vy[i] + vz[i] * vz[i])
        for j in range(i + 1, BODIES):
            dx: t.CDouble = x[i] - x[j]
            dy: t.CDouble = y[i] - y[j]
            dz: t.CDouble = z[i] - z[j]
            e -= mass[i] * mass[j] / sqrt(dx * dx + dy * dy + dz * dz)
    return e


def advance(dt: t.CDouble):
    for i in range(BODIES):
        for j in range(i + 1, BODIES):
            dx: t.CDouble = x[i] - x[j]
            dy: t.CDouble = y[i] - y[j]
            dz: t.CDouble = z[i] - z[j]
            d2: t.CDouble = dx * dx + dy * dy + dz * dz
            mag: t.CDouble = dt / (d2 * sqrt(d2))
            vx[i] -= dx * mass[j] * mag
            vy[i] -= dy * mass[j] * mag
            vz[i] -= dz * mass[j] * mag
            vx[j] += dx * mass[i] * mag
            vy[j] += dy * mass[i] * mag
            vz[j] += dz * mass[i] * mag
    for i in range(BODIES):
        x[i] += dt * vx[i]
        y[i] += dt * vy[i]
        z[i] += dt * vz[i]


def main() -> t.CInt:
    place(0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0)
    place(1, 4.84143144246472090e+00, -1.16032004402742839e+00, -1.03622044471123109e-01, 1.66007664274403694e-03, 7.69901118419740425e-03, -6.90460016972063023e-05, 9.54791938424326609e-04)
    place(2, 8.34336671824457987e+00, 4.12479856412430479e+00, -4.03523417114321381e-01, -2.76742510726862411e-03, 4.99852801234917238e-03, 2.30417297573763929e-05, 2.85885980666130812e-04)
    place(3, 1.28943695621391310e+01, -1.51111514016986312e+01, -2.23307578892655734e-01, 2.96460137564761618e-03, 2.37847173959480950e-03, -2.96589568540237556e-05, 4.36624404335156298e-05)
    place(4, 1.53796971148509165e+01, -2.59193146099879641e+01, 1.79258772950371181e-01, 2.68067772490389322e-03, 1.62824170038242295e-03, -9.51592254519715870e-05, 5.15138902046611451e-05)
    offset_momentum()
    printf("%.9f\n", energy())
    for step in range(STEPS):
        advance(0.01)
    printf("%.9f\n", energy())
    return 0
