#!/usr/bin/python3
"""emcee's answers for the ensemble sampler's tests (tests/analysis/EnsembleSamplerTest.cpp).

  emcee_reference.py tau FILE [C TOL]
      FILE: a first line "steps walkers parameters", then the chain's values step-major (one or more per
      line). Prints, per parameter, emcee.autocorr.integrated_time's tau (17 significant digits) and 1 if
      the chain is at least TOL taus long (0 if not).

  emcee_reference.py sample TARGET WALKERS STEPS DISCARD SEED [TARGET PARAMETERS...]
      Runs emcee.EnsembleSampler with its default move (the stretch move, a = 2) on TARGET, seeded with
      numpy's SEED, from a small ball around the target's centre. Prints the mean acceptance fraction, then
      per parameter "p16 p50 p84 tau" over the steps after DISCARD.
      gaussian D MEAN[D] L[D*(D+1)/2]: N(MEAN, L L^T), L lower triangular, given row by row.
      banana B S: x ~ N(0, 1), y | x ~ N(B x^2, S^2).
      galaxy_nfw FILE D0 ERR_D I0 ERR_I X...: the posterior of an NFW fit to a SPARC mass-model FILE (a
          galaxy without bulge) as Li et al. (2020) set it up, written here on its own: free log10 Ydisk,
          D, i, log10 V200, log10 C200 (X, the centre of the start); log-normal Ydisk around 0.5 with
          0.1 dex, Gaussian D and i, flat V200 in 10-500 km/s and C200 in 1-1000 (hence + ln V200 + ln C200
          in the logarithms' coordinates), D within a factor 5 of D0, i in 5-90 degrees; H0 = 73.

Exits with 77 when numpy or emcee cannot be imported, so the caller can skip rather than fail.
"""

import sys

try:
    import emcee
    import numpy as np
except ImportError as error:
    print("cannot import emcee or numpy: %s" % error)
    sys.exit(77)


def tau_command(arguments):
    path = arguments[0]
    c = float(arguments[1]) if len(arguments) > 1 else 5.0
    tol = float(arguments[2]) if len(arguments) > 2 else 50.0
    with open(path) as f:
        steps, walkers, parameters = (int(v) for v in f.readline().split())
        values = np.array(f.read().split(), dtype=float)
    chain = values.reshape(steps, walkers, parameters)
    tau = emcee.autocorr.integrated_time(chain, c=c, tol=tol, quiet=True)
    for t in tau:
        print("%.17g %d" % (t, 0 if tol * t > steps else 1))


def gaussian_target(arguments):
    d = int(arguments[0])
    mean = np.array(arguments[1 : 1 + d], dtype=float)
    entries = iter(float(v) for v in arguments[1 + d :])
    factor = np.zeros((d, d))
    for row in range(d):
        for column in range(row + 1):
            factor[row, column] = next(entries)

    def log_probability(points):
        # Batches of points as rows: -|L^-1 (x - mean)|^2 / 2.
        whitened = np.linalg.solve(factor, (points - mean).T)
        return -0.5 * np.sum(whitened * whitened, axis=0)

    return d, mean, log_probability


def banana_target(arguments):
    b, s = float(arguments[0]), float(arguments[1])

    def log_probability(points):
        x, y = points[:, 0], points[:, 1]
        r = (y - b * x * x) / s
        return -0.5 * x * x - 0.5 * r * r

    return 2, np.array([0.0, b]), log_probability


def galaxy_nfw_target(arguments):
    path = arguments[0]
    d0, err_d, i0, err_i = (float(v) for v in arguments[1:5])
    centre = np.array(arguments[5:10], dtype=float)
    rows = np.array([[float(v) for v in line.split()] for line in open(path)
                     if line.strip() and not line.startswith("#")])
    radius, speed, error, gas, disk = rows[:, 0], rows[:, 1], rows[:, 2], rows[:, 3], rows[:, 4]
    gas2, disk2 = gas * np.abs(gas), disk * np.abs(disk)
    hubble = 0.073  # km/s per kpc
    dex = 0.1 * np.log(10.0)
    lower = np.array([-2.0, d0 / 5.0, 5.0, 1.0, 0.0])
    upper = np.array([1.0, d0 * 5.0, 90.0, np.log10(500.0), 3.0])

    def nfw_mass(y):
        return np.log1p(y) - y / (1.0 + y)

    def log_probability(points):
        out = np.full(len(points), -np.inf)
        inside = np.all((points >= lower) & (points <= upper), axis=1)
        p = points[inside]
        ydisk, dist, inc, v200, c200 = 10.0 ** p[:, 0], p[:, 1], p[:, 2], 10.0 ** p[:, 3], 10.0 ** p[:, 4]
        ratio = (dist / d0)[:, None]
        r = radius[None, :] * ratio
        visible = (gas2[None, :] + ydisk[:, None] * disk2[None, :]) * ratio
        u = r * (c200 * 10.0 * hubble / v200)[:, None]
        halo = (v200 * v200 * c200)[:, None] * nfw_mass(u) / (u * nfw_mass(c200)[:, None])
        model = np.sqrt(np.maximum(visible + halo, 0.0))
        scale = (np.sin(np.radians(inc)) / np.sin(np.radians(i0)))[:, None]
        chi2 = np.sum(((model * scale - speed[None, :]) / error[None, :]) ** 2, axis=1)
        chi2 += (np.log(ydisk / 0.5) / dex) ** 2 + ((dist - d0) / err_d) ** 2 + ((inc - i0) / err_i) ** 2
        out[inside] = -0.5 * chi2 + np.log(v200) + np.log(c200)
        return out

    return 5, centre, log_probability


def sample_command(arguments):
    target, walkers, steps, discard, seed = arguments[0], int(arguments[1]), int(arguments[2]), int(
        arguments[3]), int(arguments[4])
    make = {"gaussian": gaussian_target, "banana": banana_target, "galaxy_nfw": galaxy_nfw_target}[target]
    d, centre, log_probability = make(arguments[5:])
    np.random.seed(seed)
    # A galaxy's start lies at its best fit, perhaps near a bound: a smaller ball keeps it inside.
    start = centre + (1e-4 if target.startswith("galaxy") else 1e-2) * np.random.randn(walkers, d)
    sampler = emcee.EnsembleSampler(walkers, d, log_probability, vectorize=True)
    sampler.run_mcmc(start, steps, progress=False)
    print("%.17g" % np.mean(sampler.acceptance_fraction))
    chain = sampler.get_chain(discard=discard)
    tau = emcee.autocorr.integrated_time(chain, quiet=True)
    flat = chain.reshape(-1, d)
    for p in range(d):
        p16, p50, p84 = np.percentile(flat[:, p], [16, 50, 84])
        print("%.17g %.17g %.17g %.17g" % (p16, p50, p84, tau[p]))


def main():
    if len(sys.argv) < 2 or sys.argv[1] not in ("tau", "sample"):
        print(__doc__, file=sys.stderr)
        return 2
    if sys.argv[1] == "tau":
        tau_command(sys.argv[2:])
    else:
        sample_command(sys.argv[2:])
    return 0


if __name__ == "__main__":
    sys.exit(main())
