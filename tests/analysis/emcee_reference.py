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


def sample_command(arguments):
    target, walkers, steps, discard, seed = arguments[0], int(arguments[1]), int(arguments[2]), int(
        arguments[3]), int(arguments[4])
    make = {"gaussian": gaussian_target, "banana": banana_target}[target]
    d, centre, log_probability = make(arguments[5:])
    np.random.seed(seed)
    start = centre + 1e-2 * np.random.randn(walkers, d)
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
