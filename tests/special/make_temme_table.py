#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the coefficient table of Temme's uniform expansion of the incomplete gamma function.

Q(a, x) = erfc(sqrt(a/2) eta)/2 + R, R = e^(-a eta^2/2) / sqrt(2 pi a) * sum of c_k(eta) a^-k, with
lambda = x/a, eta^2/2 = lambda - 1 - ln(lambda) and eta of the sign of lambda - 1 (DLMF 8.12). The
c_k(eta) = sum over m of d[k][m] eta^m follow from c_0 = 1/(lambda - 1) - 1/eta and
c_k = c'_(k-1)/eta + (-1)^k g_k/(lambda - 1), g_k the coefficients of Stirling's series of
gamma*(a) (DLMF 5.11.3), which in coefficients is d[k][m] = (m + 2) d[k-1][m + 2] + (-1)^k g_k d[0][m].
Exact rationals (Python fractions, Bernoulli numbers from mpmath), printed to 22 digits.

Run with /usr/bin/python3 and paste the output over kTemmeTable in src/special/GammaUniform.cpp.
"""
from fractions import Fraction

import mpmath as mp

K = 10  # powers of 1/a
M = 30  # powers of eta


def series_mul(a, b, n):
    c = [Fraction(0)] * n
    for i, x in enumerate(a[:n]):
        if x:
            for j, y in enumerate(b[:n - i]):
                c[i + j] += x * y
    return c


def series_inverse(a, n):
    b = [Fraction(0)] * n
    b[0] = 1 / a[0]
    for k in range(1, n):
        b[k] = -sum(a[j] * b[k - j] for j in range(1, min(k, len(a) - 1) + 1)) / a[0]
    return b


def series_exp(a, n):
    b = [Fraction(0)] * n
    b[0] = Fraction(1)
    for k in range(1, n):
        b[k] = sum(j * a[j] * b[k - j] for j in range(1, min(k, len(a) - 1) + 1)) / k
    return b


def stirling_g(count):
    """g_0 .. g_count of gamma*(a) = exp(sum of B_2j / (2j (2j - 1) a^(2j - 1)))."""
    n = count + 1
    s = [Fraction(0)] * n
    for j in range(1, n):
        if 2 * j - 1 < n:
            p, q = mp.bernfrac(2 * j)
            s[2 * j - 1] = Fraction(int(p), int(q)) / (2 * j * (2 * j - 1))
    return series_exp(s, n)


def mu_series(n):
    """mu(eta) = lambda - 1 with mu - ln(1 + mu) = eta^2/2, mu = eta + eta^2/3 + ..."""
    mu = [Fraction(0)] * (n + 1)
    mu[1] = Fraction(1)
    for k in range(2, n + 1):
        total = [Fraction(0)] * (n + 2)
        power = [Fraction(0)] * (n + 2)
        power[0] = Fraction(1)
        for j in range(1, n + 2):
            power = series_mul(power, mu + [Fraction(0)], n + 2)
            if j >= 2:
                for i in range(n + 2):
                    total[i] += Fraction((-1) ** j, j) * power[i]
        # The coefficient of eta^(k+1) must vanish; mu[k] enters it once, through mu^2/2.
        mu[k] = -total[k + 1]
    return mu


def table():
    n = M + 2 * K + 2
    mu = mu_series(n + 1)
    inverse = series_inverse(mu[1:], n + 1)  # eta / mu
    c0 = inverse[1:]  # 1/mu - 1/eta
    g = stirling_g(K)
    rows = [c0[:n]]
    for k in range(1, K + 1):
        previous = rows[-1]
        sign = (-1) ** k
        # The pole of c'_(k-1)/eta cancels that of the new term.
        assert previous[1] == -sign * g[k]
        rows.append([(m + 2) * previous[m + 2] + sign * g[k] * c0[m] for m in range(len(previous) - 2)])
    return [row[:M + 1] for row in rows]


def main():
    mp.mp.dps = 40
    for row in table():
        values = ['%sL' % mp.nstr(mp.mpf(x.numerator) / x.denominator, 22, min_fixed=0, max_fixed=0)
                  if x else '0' for x in row]
        print('    {' + ', '.join(values) + '},')


if __name__ == '__main__':
    main()
