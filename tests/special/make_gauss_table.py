#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the polynomial tables of the standard Gaussian distribution in src/special/GaussTables.h.

- kMillsTable: G(z) = e^(z^2/2) Q(z), Q the upper tail, on the pieces [k/2, k/2 + 1/2] for
  k = 0..15, each a polynomial in t = 4 (z - k/2) - 1 on [-1, 1];
- kFarMillsTable: z G(z) sqrt(2 pi) on z >= 8, a polynomial in t = 128/z^2 - 1;
- kCentralTable: erf(z/sqrt 2)/z on 0 <= z <= sqrt 2, a polynomial in t = z^2 - 1;
- kInverseNearTable: z(c)/c, z(c) the distance with the central integral c (z = sqrt 2 erfinv c),
  on 0 <= c <= 1/4, a polynomial in t = 32 c^2 - 1;
- kInverseTable: z(c) on the pieces [1/4 + k/32, 1/4 + (k + 1)/32] for k = 0..19, each a
  polynomial in t = 64 c - 2k - 17.

The rows of a table of pieces are filled up with zeros; kMillsTerms and kInverseTerms give the
count of each row's entries.

Each is the Chebyshev interpolant of the least degree whose error is below 2E-22 of the function
(mpmath at 40 digits), written in powers of t, 22 digits per coefficient, with the constant term
first as the extended value nearest to it and then as what that value leaves (so that the sum of
the last Horner step can keep the constant to more than extended precision).

Run with /usr/bin/python3 and paste the output into src/special/GaussTables.h.

With the argument "tail" it prints the table of src/special/GaussTailTable.h instead:

- kTailTable: z(L), the distance whose upper tail is e^-L, on the pieces
  [2^j (1 + i/4), 2^j (1 + (i + 1)/4)] for j = 1..13 and i = 0..3, k = 4 (j - 1) + i from 1
  (L from 2.5, below the tail of 1/16) to 49 (beyond the logarithm of the least subnormal, 11399),
  each a polynomial in t = 2^(3 - j) L - 2i - 9 (row k - 1 of the table).
"""
import sys

import mpmath as mp

mp.mp.dps = 40
TOLERANCE = mp.mpf('2e-22')


def upper(z):
    return mp.erfc(z / mp.sqrt(2)) / 2


def mills(z):
    return mp.exp(z * z / 2) * upper(z)


def distance(c):
    return mp.sqrt(2) * mp.erfinv(c)


def tail_distance(L):
    """z with Q(z) = e^-L: Newton's steps on ln Q from the leading terms of its expansion."""
    z = mp.sqrt(2 * L - mp.log(4 * mp.pi * L))
    for _ in range(100):
        q = upper(z)
        dz = (mp.log(q) + L) * q / (mp.exp(-z * z / 2) / mp.sqrt(2 * mp.pi))
        z += dz
        if abs(dz) < mp.mpf(10) ** -38 * z:
            return z
    raise RuntimeError('no root')


def fit(f, smallest):
    """Coefficients, lowest power first, of the least degree that meets the tolerance on [-1, 1]."""
    for n in range(4, 60):
        coefficients, error = mp.chebyfit(f, [-1, 1], n, error=True)
        if error < TOLERANCE * smallest:
            return coefficients[::-1]
    raise RuntimeError('no fit')


def row(coefficients, width):
    with mp.workprec(64):
        constant = +coefficients[0]
    parts = [constant, coefficients[0] - constant] + list(coefficients[1:])
    text = [mp.nstr(c, 23, min_fixed=0, max_fixed=0) for c in parts] + ['0.0'] * (width - len(coefficients))
    return '    {' + ', '.join(t + 'L' for t in text) + '},'


def tail():
    pieces = []
    for k in range(1, 50):
        j, i = k // 4 + 1, k % 4
        a = mp.mpf(2) ** j * (1 + mp.mpf(i) / 4)
        w = mp.mpf(2) ** (j - 2)
        pieces.append(fit(lambda t: tail_distance(a + (t + 1) * w / 2), tail_distance(a)))
    width = max(len(p) for p in pieces)
    print('inline constexpr Real80 kTailTable[%d][%d] = {' % (len(pieces), width + 1))
    for p in pieces:
        print(row(p, width))
    print('};')
    print('inline constexpr int kTailTerms[%d] = {%s};' % (len(pieces), ', '.join(str(len(p) + 1) for p in pieces)))


def main():
    pieces = []
    for k in range(16):
        a = mp.mpf(k) / 2
        pieces.append(fit(lambda t: mills(a + (t + 1) / 4), mills(a + mp.mpf(1) / 2)))
    width = max(len(p) for p in pieces)
    print('inline constexpr Real80 kMillsTable[16][%d] = {' % (width + 1))
    for p in pieces:
        print(row(p, width))
    print('};')
    print('inline constexpr int kMillsTerms[16] = {%s};' % ', '.join(str(len(p) + 1) for p in pieces))
    far = fit(lambda t: (lambda z: z * mills(z) * mp.sqrt(2 * mp.pi))(mp.sqrt(128 / (t + 1))),
              mp.mpf('0.98'))
    print('inline constexpr Real80 kFarMillsTable[%d] =' % (len(far) + 1))
    print(row(far, len(far))[4:-1] + ';')
    central = fit(lambda t: (lambda z: mp.erf(z / mp.sqrt(2)) / z)(mp.sqrt(t + 1)), mp.mpf('0.59'))
    print('inline constexpr Real80 kCentralTable[%d] =' % (len(central) + 1))
    print(row(central, len(central))[4:-1] + ';')
    near = fit(lambda t: (lambda c: distance(c) / c)(mp.sqrt((t + 1) / 32)), mp.mpf('1.25'))
    print('inline constexpr Real80 kInverseNearTable[%d] =' % (len(near) + 1))
    print(row(near, len(near))[4:-1] + ';')
    pieces = []
    for k in range(20):
        a = mp.mpf(1) / 4 + mp.mpf(k) / 32
        pieces.append(fit(lambda t: distance(a + (t + 1) / 64), distance(a)))
    width = max(len(p) for p in pieces)
    print('inline constexpr Real80 kInverseTable[20][%d] = {' % (width + 1))
    for p in pieces:
        print(row(p, width))
    print('};')
    print('inline constexpr int kInverseTerms[20] = {%s};' % ', '.join(str(len(p) + 1) for p in pieces))


if __name__ == '__main__':
    if sys.argv[1:] == ['tail']:
        tail()
    else:
        main()
