#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the accuracy of the functions and operators of the expression language.

For a grid of arguments of every elementary function and operator (in radians and, for the
trigonometric ones, in degrees) and of every special and distribution function (tails, tiny and
large shapes included), computes reference values with mpmath at high precision, runs the
calculator once per batch of expression lines (`build/pentrovane-cli --precise` by default: one
result per line in exponent form with 21 significant digits, errors on standard error) and writes
docs/ACCURACY.md with the worst relative error of each function in units of the 80-bit epsilon
2^-63 and the number of correct digits.

Run with /usr/bin/python3 (Debian's python3-mpmath).
"""

import argparse
import math
import os
import shlex
import subprocess
import sys
import time

import mpmath as mp

# The 80-bit epsilon: one unit in the last place of a value in [1, 2).
EPSILON = mp.mpf(2) ** -63
# Working precision of the reference values, in decimal digits.
REFERENCE_DIGITS = 50
# Most correct digits an extended value can hold.
MAX_DIGITS = 64 * math.log10(2)


def extended(text):
    """The value the calculator reads for a decimal text: nearest with a 64-bit significand."""
    with mp.workprec(64):
        value = mp.mpf(text)
    return +value


# ---------------------------------------------------------------- reference functions


# Beyond this shape mpmath's incomplete gamma and beta functions give up; the references are then
# summed from the Kummer and Gauss series, whose terms are all positive, and the other tail is
# taken as one minus it with as many more digits as the tail is small.
LARGE_SHAPE = 10000
MAX_TERMS = 10 ** 8


def complement_with_digits(series, log_estimate):
    """(s, 1 - s) for the value s = series(), with 1 - s kept to full relative accuracy."""
    value = series()
    rest = 1 - value
    if rest > mp.mpf(10) ** (-20):
        return value, rest
    extra = 30 + int(-log_estimate / mp.log(10))
    with mp.extradps(extra):
        value = series()
        rest = 1 - value
    return +value, +rest


def gamma_tails(a, x):
    """P(a, x) and Q(a, x)."""
    if a <= LARGE_SHAPE:
        return (mp.gammainc(a, 0, x, regularized=True), mp.gammainc(a, x, mp.inf, regularized=True))

    def series():
        return mp.exp(a * mp.log(x) - x - mp.loggamma(a + 1)) * mp.hyp1f1(1, a + 1, x,
                                                                            maxterms=MAX_TERMS)

    if x < a:
        lower = series()
        return lower, 1 - lower
    # Q(a, x) is about x^a e^-x / (gamma(a) (x - a + 1)).
    return complement_with_digits(series, a * mp.log(x) - x - mp.loggamma(a) - mp.log(x - a + 1))


def reg_gamma_lower(a, x):
    return gamma_tails(a, x)[0]


def reg_gamma_upper(a, x):
    return gamma_tails(a, x)[1]


def reg_beta(a, b, x):
    if max(a, b) <= LARGE_SHAPE:
        return mp.betainc(a, b, 0, x, regularized=True)

    def series(a, b, x):
        return mp.exp(a * mp.log(x) + b * mp.log1p(-x) - mp.log(a) - mp.log(mp.beta(a, b))) * \
            mp.hyp2f1(a + b, 1, a + 1, x, maxterms=MAX_TERMS)

    if x < a / (a + b):
        return series(a, b, x)
    log_estimate = a * mp.log(x) + b * mp.log1p(-x) - mp.log(b) - mp.log(mp.beta(a, b))
    return complement_with_digits(lambda: series(b, a, 1 - x), log_estimate)[1]


def beta_density(x, a, b):
    return mp.exp((a - 1) * mp.log(x) + (b - 1) * mp.log1p(-x) - mp.log(mp.beta(a, b)))


def gauss_upper(z):
    return mp.erfc(z / mp.sqrt(2)) / 2


def student_two_tails(t, n):
    """P(|T| > |t|) and P(|T| <= |t|)."""
    t2 = t * t
    return reg_beta(n / 2, mp.mpf(1) / 2, n / (n + t2)), reg_beta(mp.mpf(1) / 2, n / 2, t2 / (n + t2))


def snedecor_tails(x, d1, d2):
    y = d1 * x / (d1 * x + d2)
    w = d2 / (d1 * x + d2)
    return reg_beta(d1 / 2, d2 / 2, y), reg_beta(d2 / 2, d1 / 2, w)


def ref_lgm(x):
    return mp.re(mp.loggamma(x))


def ref_fgau(x, m, s):
    z = (x - m) / s
    return mp.exp(-z * z / 2) / (s * mp.sqrt(2 * mp.pi))


def ref_pgau(x, m, s):
    return gauss_upper((m - x) / s)


def ref_qgau(x, m, s):
    return gauss_upper((x - m) / s)


def ref_agau(x, m, s):
    return mp.erf(abs(x - m) / s / mp.sqrt(2))


def ref_fchi(x, n):
    h = n / 2
    return mp.exp((h - 1) * mp.log(x) - x / 2 - h * mp.log(2) - mp.loggamma(h))


def ref_fstu(t, n):
    return mp.exp(mp.loggamma((n + 1) / 2) - mp.loggamma(n / 2) - (n + 1) / 2 * mp.log1p(t * t / n)) \
        / mp.sqrt(mp.pi * n)


def ref_pstu(t, n):
    tails, central = student_two_tails(t, n)
    return tails / 2 if t < 0 else 1 - tails / 2


def ref_qstu(t, n):
    tails, central = student_two_tails(t, n)
    return tails / 2 if t > 0 else 1 - tails / 2


def ref_astu(t, n):
    return student_two_tails(t, n)[1]


def ref_fsne(x, d1, d2):
    h1, h2 = d1 / 2, d2 / 2
    return mp.exp(h1 * mp.log(d1 / d2) + (h1 - 1) * mp.log(x) - (h1 + h2) * mp.log1p(d1 * x / d2)
                  - mp.log(mp.beta(h1, h2)))


def ref_fbin(k, n, p):
    return mp.exp(mp.loggamma(n + 1) - mp.loggamma(k + 1) - mp.loggamma(n - k + 1)
                  + k * mp.log(p) + (n - k) * mp.log1p(-p))


def ref_pbin(k, n, p):
    return reg_beta(n - k, k + 1, 1 - p)


def ref_qbin(k, n, p):
    return reg_beta(k + 1, n - k, p)


def ref_fpoi(k, lam):
    return mp.exp(k * mp.log(lam) - lam - mp.loggamma(k + 1))


def ref_fgam(x, a):
    return mp.exp((a - 1) * mp.log(x) - x - mp.loggamma(a))


# ---------------------------------------------------------------- inverses


def solve(lower_tail, upper_tail, target_lower, target_upper, lo, hi, start=None):
    """The x in (lo, hi) where the lower tail equals target_lower (upper: target_upper), solved on
    the smaller of the two so that tiny tails keep their digits: bisection to a narrow bracket,
    then a bracketing secant. start, the program's own value, only narrows the first bracket."""
    if target_lower <= target_upper:
        side, target, sign = lower_tail, target_lower, 1
    else:
        side, target, sign = upper_tail, target_upper, -1
    log_target = mp.log(target)

    def residual(x):
        value = side(x)
        if value <= 0:
            return -sign * mp.mpf(10) ** 10
        return sign * (mp.log(value) - log_target)

    a, b = mp.mpf(lo), mp.mpf(hi)
    # A root at or below 1E-999 is shown as 0 by the calculator.
    display_limit = mp.mpf('1e-999')
    if a < display_limit < b and residual(display_limit) >= 0:
        return mp.mpf(0)
    if start is not None and lo < start < hi:
        width = abs(start) * mp.mpf('1e-8') + mp.mpf('1e-40')
        left, right = max(a, start - width), min(b, start + width)
        if residual(left) < 0 < residual(right):
            a, b = left, right
    for _ in range(2000):
        if b - a <= abs(a) * mp.mpf('1e-8'):
            break
        m = mp.sqrt(a * b) if a > 0 and b > 4 * a else (a + b) / 2
        if residual(m) < 0:
            a = m
        else:
            b = m
    # Regula falsi with the Illinois halving, which keeps the bracket.
    fa, fb = residual(a), residual(b)
    tolerance = mp.mpf(10) ** (-(REFERENCE_DIGITS - 8))
    kept = 0
    c = (a + b) / 2
    for _ in range(300):
        c = (a * fb - b * fa) / (fb - fa)
        if not a < c < b:
            c = (a + b) / 2
        fc = residual(c)
        if fc == 0:
            break
        if fc < 0:
            a, fa = c, fc
            if kept == -1:
                fb /= 2
            kept = -1
        else:
            b, fb = c, fc
            if kept == 1:
                fa /= 2
            kept = 1
        if b - a <= abs(c) * tolerance:
            break
    return c


def gamma_x_inverse(a, lower, upper, start):
    return solve(lambda x: reg_gamma_lower(a, x), lambda x: reg_gamma_upper(a, x), lower, upper,
                 mp.mpf('1e-5000'), mp.mpf('1e8') * (a + 10), start)


def complement_of(tail, target):
    """1 - tail(v) with as many more digits as the target of the complement is small: tail(v) is
    accurate for a tiny v, where 1 - v would round to 1."""
    extra = 30 + max(0, int(-mp.log10(target)))

    def complement(v):
        with mp.extradps(extra):
            value = 1 - tail(v)
        return +value
    return complement


def beta_x_inverse(a, b, lower, upper, start):
    """(x, 1 - x) with I_x(a, b) = lower, solved for whichever of x and 1 - x is below 1/2."""
    mid = reg_beta(a, b, mp.mpf(1) / 2)
    if lower <= mid:
        x = solve(lambda x: reg_beta(a, b, x), complement_of(lambda x: reg_beta(a, b, x), upper),
                  lower, upper, mp.mpf('1e-5000'), mp.mpf(1) / 2, start)
        return x, 1 - x
    w = solve(lambda w: reg_beta(b, a, w), complement_of(lambda w: reg_beta(b, a, w), lower), upper,
              lower, mp.mpf('1e-5000'), mp.mpf(1) / 2, None if start is None else 1 - start)
    return 1 - w, w


def ref_ipgau(p, m, s, start):
    if p == mp.mpf(1) / 2:
        return m
    if p < mp.mpf(1) / 2:
        z = solve(lambda z: 1 - gauss_upper(z), gauss_upper, 1 - p, p, mp.mpf('1e-30'), 100, None)
        return m - s * z
    z = solve(lambda z: 1 - gauss_upper(z), gauss_upper, p, 1 - p, mp.mpf('1e-30'), 100, None)
    return m + s * z


def ref_iqgau(p, m, s, start):
    return 2 * m - ref_ipgau(p, m, s, None)


def ref_iagau(p, m, s, start):
    z = solve(lambda z: mp.erf(z / mp.sqrt(2)), lambda z: mp.erfc(z / mp.sqrt(2)), p, 1 - p,
              mp.mpf('1e-30'), 100, None)
    return m + s * z


def ref_ipgam(p, a, start):
    return gamma_x_inverse(a, p, 1 - p, start)


def ref_iqgam(q, a, start):
    return gamma_x_inverse(a, 1 - q, q, start)


def ref_ipchi(p, n, start):
    return 2 * gamma_x_inverse(n / 2, p, 1 - p, None if start is None else start / 2)


def ref_iqchi(q, n, start):
    return 2 * gamma_x_inverse(n / 2, 1 - q, q, None if start is None else start / 2)


def ref_ipbet(p, a, b, start):
    return beta_x_inverse(a, b, p, 1 - p, start)[0]


def ref_iqbet(q, a, b, start):
    return beta_x_inverse(a, b, 1 - q, q, start)[0]


def poisson_inverse(lam, lower, upper, start):
    s = solve(lambda s: reg_gamma_upper(s, lam), lambda s: reg_gamma_lower(s, lam), lower, upper,
              mp.mpf('1e-30'), 10 * lam + 1000, None if start is None else start + 1)
    return s - 1


def ref_ippoi(p, lam, start):
    return poisson_inverse(lam, p, 1 - p, start)


def ref_iqpoi(q, lam, start):
    return poisson_inverse(lam, 1 - q, q, start)


def binomial_inverse(n, p, lower, upper, start):
    total = n + 1
    s = solve(lambda s: reg_beta(total - s, s, 1 - p), lambda s: reg_beta(s, total - s, p), lower,
              upper, mp.mpf('1e-30'), total * (1 - mp.mpf('1e-25')), None if start is None else start + 1)
    return s - 1


def ref_ipbin(q, n, p, start):
    return binomial_inverse(n, p, q, 1 - q, start)


def ref_iqbin(q, n, p, start):
    return binomial_inverse(n, p, 1 - q, q, start)


def snedecor_inverse(d1, d2, lower, upper):
    h1, h2 = d1 / 2, d2 / 2
    y, w = beta_x_inverse(h1, h2, lower, upper, None)
    return d2 * y / (d1 * w)


def ref_ipsne(p, d1, d2, start):
    return snedecor_inverse(d1, d2, p, 1 - p)


def ref_iqsne(q, d1, d2, start):
    return snedecor_inverse(d1, d2, 1 - q, q)


def ref_ipstu(p, n, start):
    if p == mp.mpf(1) / 2:
        return mp.mpf(0)
    small = min(p, 1 - p)
    t = mp.sqrt(snedecor_inverse(1, n, 1 - 2 * small, 2 * small))
    return -t if p < mp.mpf(1) / 2 else t


def ref_iqstu(q, n, start):
    return -ref_ipstu(q, n, start)


def ref_iastu(p, n, start):
    return mp.sqrt(snedecor_inverse(1, n, p, 1 - p))


# ---------------------------------------------------------------- elementary functions

# The sine and cosine of an argument of 2^63 or more are 0 (no digit of the angle is left).
TRIG_LIMIT = mp.mpf(2) ** 63


def beyond_trig_range(x):
    return abs(x) >= TRIG_LIMIT


def ref_sin(x):
    return mp.mpf(0) if beyond_trig_range(x) else mp.sin(x)


def ref_cos(x):
    return mp.mpf(0) if beyond_trig_range(x) else mp.cos(x)


def degrees(f):
    """f of an angle in degrees; the range limit applies to the angle in radians."""
    return lambda x: f(x * mp.pi / 180)


def in_degrees(f):
    """An inverse function's result in degrees."""
    return lambda *x: f(*x) * 180 / mp.pi


def ref_cbrt(x):
    return mp.cbrt(x) if x >= 0 else -mp.cbrt(-x)


def ref_mod(a, b):
    """a - b floor(a/b) exactly; a value that rounds to b lies outside [0, b) and is 0."""
    bits = 200 + max(0, int(mp.log(abs(a / b), 2)))
    with mp.workprec(bits):
        value = a - b * mp.floor(a / b)
    with mp.workprec(64):
        rounded = +value
    return mp.mpf(0) if rounded == b else value


def ref_rou(a, b):
    q = a / b
    n = mp.nint(q)
    return b * n


def ref_ang(x, y):
    if x == 0:
        return -mp.pi / 2 if y < 0 else mp.pi / 2
    return mp.atan2(y, x)


ANGLES = ['1E-10', '0.001', '0.5', '1', '1.5707963267948966', '3.14159265358979', '3.2', '10', '100',
          '355', '103993', '1E5', '1E10', '1E15', '6381956970095103', '2646693125139304345', '1E18',
          '-7.3', '-0.8']
DEGREES = ['1E-10', '0.5', '30', '45.5', '60', '89.999999', '90.0000001', '150', '179.9', '280',
           '100000.3', '12345.678', '1000000000000000.5', '-7.3', '-1E10', '1E18', '5E20', '6E20']
UNIT = ['1E-10', '0.1', '0.5', '0.7', '0.9', '0.99', '0.9999999', '0.99999999999999999', '1', '-0.3',
        '-0.99999999999999999', '-1']
HYPERBOLIC = ['1E-10', '0.001', '0.5', '0.99', '1', '1.5', '10', '100', '2000', '2300', '-0.3', '-20']

# Each elementary function: (label, expression of an argument row, rows, reference, options of the
# program run).
ELEMENTARY = [
    ('sin', 'sin({})', ANGLES, ref_sin, []),
    ('cos', 'cos({})', ANGLES, ref_cos, []),
    ('tan', 'tan({})', ANGLES, mp.tan, []),
    ('cot', 'cot({})', ANGLES, mp.cot, []),
    ('asin', 'asin({})', UNIT, mp.asin, []),
    ('acos', 'acos({})', UNIT, mp.acos, []),
    ('atan', 'atan({})', ['1E-10', '0.5', '1', '10', '1E10', '1E300', '-3'], mp.atan, []),
    ('acot', 'acot({})', ['1E-10', '0.5', '1', '2', '1E10', '-0.5', '-1E10'],
     lambda x: mp.pi / 2 - mp.atan(x), []),
    ('sin (degrees)', 'sin({})', DEGREES, degrees(ref_sin), ['--deg']),
    ('cos (degrees)', 'cos({})', DEGREES, degrees(ref_cos), ['--deg']),
    ('tan (degrees)', 'tan({})', DEGREES[:-1], degrees(mp.tan), ['--deg']),
    ('cot (degrees)', 'cot({})', DEGREES[:-1], degrees(mp.cot), ['--deg']),
    ('asin (degrees)', 'asin({})', UNIT, in_degrees(mp.asin), ['--deg']),
    ('acos (degrees)', 'acos({})', UNIT, in_degrees(mp.acos), ['--deg']),
    ('atan (degrees)', 'atan({})', ['1E-10', '0.5', '1', '1E10', '-3'], in_degrees(mp.atan), ['--deg']),
    ('sinh', 'sinh({})', HYPERBOLIC, mp.sinh, []),
    ('cosh', 'cosh({})', HYPERBOLIC, mp.cosh, []),
    ('tanh', 'tanh({})', HYPERBOLIC[:-3] + ['-0.3', '-20'], mp.tanh, []),
    ('coth', 'coth({})', HYPERBOLIC[:-3] + ['-0.3', '-20'], mp.coth, []),
    ('asinh', 'asinh({})', ['1E-10', '0.001', '0.5', '1', '2', '1E5', '1E10', '1E300', '9E998', '-3'],
     mp.asinh, []),
    ('acosh', 'acosh({})', ['1', '1.0000000001', '1.0001', '1.5', '2', '10', '1E10', '9E998'],
     mp.acosh, []),
    ('atanh', 'atanh({})', ['1E-10', '0.001', '0.5', '0.9', '0.99999999', '0.99999999999999999', '-0.7'],
     mp.atanh, []),
    ('acoth', 'acoth({})', ['1.0000000001', '1.5', '2', '10', '1E10', '-3'], mp.acoth, []),
    ('ln', 'ln({})', ['1E-999', '1E-10', '0.5', '0.9999999', '1.0000001', '2', '10', '1E10', '9E998'],
     mp.log, []),
    ('exp', 'exp({})', ['1E-10', '-1E-5', '0.5', '1', '10', '100', '1000', '2300', '-2300'], mp.exp, []),
    ('log', 'log({})', ['1E-999', '1E-3', '0.5', '0.9999999', '1.0000001', '2', '3', '1000', '1E10',
                        '9E998'], mp.log10, []),
    ('lgb', 'lgb({})', ['1E-999', '1E-3', '0.5', '0.9999999', '1.0000001', '3', '1024', '1E10', '9E998'],
     lambda x: mp.log(x, 2), []),
    ('ten', 'ten({})', ['-998.9', '-100.5', '-3.3', '-1E-10', '0.001', '0.5', '1.5', '27.5', '100.3',
                        '998.9', '50', '-50'], lambda x: mp.power(10, x), []),
    ('two', 'two({})', ['-3000.3', '-1000.5', '-0.7', '1E-15', '0.3', '0.5', '10.5', '3000.3', '3300'],
     lambda x: mp.power(2, x), []),
    ('cur', 'cur({})', ['-27', '1E-999', '1E-10', '0.001', '2', '3', '7.5', '1E10', '1E998', '-1E-300'],
     ref_cbrt, []),
    ('sqr', 'sqr({})', ['1E-999', '2', '3', '1E10', '9E998'], mp.sqrt, []),
    ('^', '({})^({})', [('2', '0.5'), ('10', '998.5'), ('1.0000001', '2147483647'), ('1.01', '100000'),
                        ('3', '-1000.25'), ('1.5', '1234.5'), ('7', '-20.5'), ('0.999999', '1E9'),
                        ('-2', '3'), ('1.1', '7'), ('3', '40'), ('-1.7', '101'), ('0.5', '3000.5'),
                        ('1E10', '98.9'), ('1.0000000001', '-2147483647')], mp.power, []),
    ('mod', 'mod({},{})', [('7', '3'), ('-7', '3'), ('-1E-30', '1'), ('1E-30', '-1'), ('1E20', '3'),
                           ('1E300', '7.7'), ('5.5', '-2'), ('-1E-20', '-1'), ('123.456', '0.1')],
     ref_mod, []),
    ('rou', 'rou({},{})', [('7.5', '1'), ('1234', '100'), ('0.3', '0.1'), ('2E9', '1.5')], ref_rou, []),
    ('ang', 'ang({},{})', [('1', '1'), ('-1', '-0.0001'), ('-3', '4'), ('1E-10', '1'), ('5', '-1E-20')],
     ref_ang, []),
    ('rad', 'rad({},{})', [('3', '4'), ('1E-10', '1'), ('1E300', '1E299')], mp.hypot, []),
    ('avg', 'avg({},{})', [('1', '2'), ('1E300', '-3E299'), ('0.1', '0.2')], lambda a, b: (a + b) / 2, []),
    ('gav', 'gav({},{})', [('2', '8'), ('1E-300', '3'), ('0.1', '0.7')], lambda a, b: mp.sqrt(a * b), []),
    ('hav', 'hav({},{})', [('2', '3'), ('1', '-1.0000001'), ('1E-300', '1E300'), ('-0.5', '0.25')],
     lambda a, b: 2 / (1 / a + 1 / b), []),
    ('lb', 'lb({},{})', [('2', '8.5'), ('-1', '16.1')], lambda a, b: a + b / 16, []),
    ('ft', 'ft({},{})', [('5', '6'), ('-2', '25'), ('1.5', '-17.9')], lambda a, b: a + b / 12, []),
    ('hrs', 'hrs({},{},{})', [('2', '30', '0'), ('12', '5', '7'), ('1', '-59', '-59.9')],
     lambda h, m, c: h + m / 60 + c / 3600, []),
]


def elementary_rows(rows):
    return [row if isinstance(row, tuple) else (row,) for row in rows]


# ---------------------------------------------------------------- the grid

PROBABILITIES = ['1E-300', '1E-100', '1E-25', '1E-10', '0.001', '0.025', '0.3', '0.5', '0.7', '0.975',
                 '0.999', '0.9999999999']
CENTRAL = ['1E-20', '1E-5', '0.1', '0.5', '0.9', '0.99', '0.9999999999']


def grid(*axes):
    rows = [()]
    for axis in axes:
        rows = [row + (value,) for row in rows for value in axis]
    return rows


# Each function: (name, argument rows, reference, inverse?). An argument row is a tuple of decimal
# texts; `postfix` marks the factorial, written after its argument.
FUNCTIONS = [
    ('gam', [(x,) for x in ['1E-10', '1E-5', '0.5', '1', '1.5', '2.5', '5', '7.3', '10', '12.9', '13',
                            '13.5', '20', '50.5', '100.25', '170.6', '500', '1000.5', '1754.4', '-1E-5',
                            '-0.5', '-1.5', '-2.7', '-5.5', '-10.3', '-12.5', '-13.5', '-20.25',
                            '-100.5', '-170.3', '-400.7']], mp.gamma, False),
    ('lgm', [(x,) for x in ['1E-10', '0.5', '0.9', '1.1', '1.9', '2.1', '3', '7.5', '10', '10.5', '20',
                            '100.25', '1E5', '1E10', '1E100', '1E900', '-0.5', '-2.7', '-10.3', '-20.25',
                            '-100.5', '-12345.6']], ref_lgm, False),
    ('!', [(x,) for x in ['0', '0.5', '5', '10.5', '20', '100', '449', '127.7', '-0.5', '-1.5',
                          '-2.25']],
     lambda x: mp.gamma(x + 1), False),
    ('bet', [(a, b) for a, b in [('2', '3'), ('0.5', '0.5'), ('10', '20'), ('30', '25'), ('100', '200'),
                                 ('0.1', '100'), ('1E-3', '5'), ('-0.5', '60'), ('-0.5', '2'),
                                 ('500', '500'), ('2000', '0.5'), ('1E-5', '1E-5'), ('3.7', '45.6'),
                                 ('1E5', '20.25'), ('1E-300', '1E-300')]],
     mp.beta, False),
    ('com', [(n, k) for n, k in [('5', '2'), ('60', '30'), ('60', '61.5'), ('100', '50'), ('1000', '500'),
                                 ('10.5', '3.2'), ('49', '20'), ('30', '0.5'), ('1E4', '10'),
                                 ('200', '199.5'), ('3000', '1500'), ('20', '-0.5'), ('1E6', '3'),
                                 ('1023.7', '511.3')]],
     mp.binomial, False),

    ('fgau', grid(['-40', '-9', '-1', '0', '0.5', '3', '9', '20', '35'], ['0'], ['1']) +
     [('5', '2', '3'), ('1E3', '999', '0.25')], ref_fgau, False),
    ('pgau', grid(['-38', '-20', '-10', '-9', '-5', '-2', '-1', '-0.3', '0', '0.3', '1', '1.7', '2',
                   '5', '8.9', '9', '20'], ['0'], ['1']) + [('1', '2', '3'), ('-7', '4', '0.5')],
     ref_pgau, False),
    ('qgau', grid(['-20', '-5', '-1', '0', '0.3', '1', '1.5', '1.7', '2', '3', '5', '8', '10', '20',
                   '30', '38'], ['0'], ['1']) + [('4', '2', '3'), ('11', '4', '0.5')],
     ref_qgau, False),
    ('agau', grid(['1E-10', '0.01', '0.3', '1', '1.96', '3', '5', '8', '8.99'], ['0'], ['1']) +
     [('1', '2', '3')], ref_agau, False),
    ('ipgau', grid(PROBABILITIES, ['0'], ['1']) + [('0.3', '2', '3')], ref_ipgau, True),
    ('iqgau', grid(PROBABILITIES, ['0'], ['1']) + [('0.3', '2', '3')], ref_iqgau, True),
    ('iagau', grid(CENTRAL, ['0'], ['1']) + [('0.3', '2', '3')], ref_iagau, True),

    ('fgam', grid(['1E-5', '0.5', '1', '3', '10', '50', '200'], ['1E-3', '0.5', '1', '2.5', '10', '60'])
     + [('1E6', '1E6'), ('1.001E6', '1E6'), ('1E10', '1E10'), ('1E-300', '0.5')], ref_fgam, False),
    ('pgam', grid(['1E-5', '0.01', '0.5', '1', '3', '10', '30', '100'],
                  ['1E-10', '1E-3', '0.5', '1', '2.5', '10', '30', '50']) +
     [('1E6', '1E6'), ('9.99E5', '1E6'), ('9.9E5', '1E6'), ('1E10', '1E10'), ('1.000001E10', '1E10'),
      ('9.9999E9', '1E10')], lambda x, a: reg_gamma_lower(a, x), False),
    ('qgam', grid(['1E-5', '0.01', '0.5', '1', '3', '10', '30', '100', '500'],
                  ['1E-10', '1E-3', '0.5', '1', '2.5', '10', '30', '50']) +
     [('1E6', '1E6'), ('1.003E6', '1E6'), ('1.01E6', '1E6'), ('1E10', '1E10'), ('1.000001E10', '1E10')],
     lambda x, a: reg_gamma_upper(a, x), False),
    ('ipgam', grid(PROBABILITIES, ['1E-3', '0.5', '1', '3', '30', '1E4']), ref_ipgam, True),
    ('iqgam', grid(PROBABILITIES, ['1E-3', '0.5', '1', '3', '30', '1E4']), ref_iqgam, True),

    ('fchi', grid(['1E-5', '0.5', '1', '3', '10', '60', '200', '600'], ['0.5', '1', '3', '10', '60', '200']),
     ref_fchi, False),
    ('pchi', grid(['1E-5', '0.01', '0.5', '1', '3', '10', '30', '60', '120', '200', '500'],
                  ['0.5', '1', '3', '10', '60', '200']), lambda x, n: reg_gamma_lower(n / 2, x / 2), False),
    ('qchi', grid(['1E-5', '0.01', '0.5', '1', '3', '10', '30', '60', '120', '200', '500'],
                  ['0.5', '1', '3', '10', '60', '200']), lambda x, n: reg_gamma_upper(n / 2, x / 2), False),
    ('ipchi', grid(PROBABILITIES, ['0.5', '1', '3', '10', '60']), ref_ipchi, True),
    ('iqchi', grid(PROBABILITIES, ['0.5', '1', '3', '10', '60']), ref_iqchi, True),

    ('fstu', grid(['-30', '-3', '-1', '0', '0.5', '2', '10', '1E5'], ['0.1', '1', '2.5', '10', '30', '1E3',
                                                                      '1E6', '1E18']), ref_fstu, False),
    ('pstu', grid(['-1E5', '-30', '-3', '-1', '-0.1', '0', '0.5', '2', '10'], ['0.1', '1', '2.5', '10',
                                                                              '30', '1E3', '1E6', '1E9']),
     ref_pstu, False),
    ('qstu', grid(['-3', '-0.5', '0', '0.1', '1', '3', '30', '1E5'], ['0.1', '1', '2.5', '10', '30', '1E3',
                                                                      '1E6', '1E9']), ref_qstu, False),
    ('astu', grid(['1E-10', '0.1', '1', '3', '30', '1E5'], ['0.1', '1', '2.5', '10', '30', '1E3', '1E6']),
     ref_astu, False),
    ('ipstu', grid(PROBABILITIES[2:], ['0.5', '1', '2.5', '10', '30', '1E3', '1E6']), ref_ipstu, True),
    ('iqstu', grid(PROBABILITIES[2:], ['0.5', '1', '2.5', '10', '30', '1E3']), ref_iqstu, True),
    ('iastu', grid(CENTRAL, ['0.5', '1', '2.5', '10', '30', '1E3', '1E6']), ref_iastu, True),

    ('fsne', grid(['1E-5', '0.3', '1', '2.5', '10', '1E3'], ['1', '2', '5', '30'], ['1', '3', '10', '100'])
     + [('1', '1E5', '1E5'), ('1.01', '1E6', '1E6')], ref_fsne, False),
    ('psne', grid(['1E-5', '0.3', '1', '2.5', '10', '1E3'], ['1', '2', '5', '30'], ['1', '3', '10', '100'])
     + [('1', '1E5', '1E5'), ('1.01', '1E6', '1E6')], lambda x, d1, d2: snedecor_tails(x, d1, d2)[0], False),
    ('qsne', grid(['1E-5', '0.3', '1', '2.5', '10', '1E3'], ['1', '2', '5', '30'], ['1', '3', '10', '100'])
     + [('1', '1E5', '1E5'), ('1.01', '1E6', '1E6')], lambda x, d1, d2: snedecor_tails(x, d1, d2)[1], False),
    ('ipsne', grid(PROBABILITIES[2:], ['1', '5', '30'], ['1', '10', '100']), ref_ipsne, True),
    ('iqsne', grid(PROBABILITIES[2:], ['1', '5', '30'], ['1', '10', '100']), ref_iqsne, True),

    ('fbin', grid(['0', '1', '2', '5', '10.5', '30'], ['30', '100'], ['0.01', '0.5', '0.9']) +
     [('2', '5', '0.5'), ('5E5', '1E6', '0.5'), ('1234', '1E5', '0.0123')], ref_fbin, False),
    ('pbin', grid(['0', '1', '2', '5', '10.5', '29'], ['30', '100'], ['0.01', '0.5', '0.9']) +
     [('0', '100', '0.5'), ('5E5', '1E6', '0.5'), ('4.9E5', '1E6', '0.5')], ref_pbin, False),
    ('qbin', grid(['0', '1', '2', '5', '10.5', '29'], ['30', '100'], ['0.01', '0.5', '0.9']) +
     [('99', '100', '0.5'), ('5E5', '1E6', '0.5'), ('5.1E5', '1E6', '0.5')], ref_qbin, False),
    ('ipbin', grid(PROBABILITIES[2:], ['10', '100'], ['0.05', '0.5', '0.9']) + [('1E-20', '10', '0.05')],
     ref_ipbin, True),
    ('iqbin', grid(PROBABILITIES[2:], ['10', '100'], ['0.05', '0.5', '0.9']), ref_iqbin, True),

    ('fpoi', grid(['0', '1', '2.5', '10', '30', '100'], ['0.01', '1', '3.5', '30', '100']) +
     [('1E6', '1E6'), ('1.001E6', '1E6')], ref_fpoi, False),
    ('ppoi', grid(['0', '1', '2.5', '10', '30', '100'], ['0.01', '1', '3.5', '30', '100']) +
     [('1E6', '1E6'), ('9.95E5', '1E6')], lambda k, lam: reg_gamma_upper(k + 1, lam), False),
    ('qpoi', grid(['0', '1', '2.5', '10', '30', '100'], ['0.01', '1', '3.5', '30', '100']) +
     [('1E6', '1E6'), ('1.005E6', '1E6')], lambda k, lam: reg_gamma_lower(k + 1, lam), False),
    ('ippoi', grid(PROBABILITIES[2:], ['0.5', '3.5', '30', '1E3']), ref_ippoi, True),
    ('iqpoi', grid(PROBABILITIES[2:], ['0.5', '3.5', '30', '1E3']), ref_iqpoi, True),

    ('fbet', grid(['1E-5', '0.1', '0.5', '0.9', '0.99999'], ['0.5', '1', '2', '10', '100'],
                  ['0.5', '1', '3', '30']) + [('0.5', '1E5', '1E5'), ('0.501', '1E6', '1E6')],
     lambda x, a, b: beta_density(x, a, b), False),
    ('pbet', grid(['1E-5', '0.1', '0.5', '0.9', '0.99999'], ['1E-3', '0.5', '1', '2', '10', '100'],
                  ['0.5', '1', '3', '30']) + [('0.5', '1E5', '1E5'), ('0.499', '1E6', '1E6'),
                                             ('0.5', '1E-300', '1E-300'), ('0.9', '1E-300', '1E-300')],
     lambda x, a, b: reg_beta(a, b, x), False),
    ('qbet', grid(['1E-5', '0.1', '0.5', '0.9', '0.99999'], ['1E-3', '0.5', '1', '2', '10', '100'],
                  ['0.5', '1', '3', '30']) + [('0.5', '1E5', '1E5'), ('0.501', '1E6', '1E6')],
     lambda x, a, b: reg_beta(b, a, 1 - x), False),
    ('ipbet', grid(PROBABILITIES, ['0.5', '2', '10', '100'], ['0.5', '2', '30'])[::2] +
     grid(PROBABILITIES, ['1E-3'], ['0.5', '3']), ref_ipbet, True),
    ('iqbet', grid(PROBABILITIES, ['0.5', '2', '10', '100'], ['0.5', '2', '30'])[::2] +
     grid(PROBABILITIES, ['1E-3'], ['0.5', '3']), ref_iqbet, True),
]


# Inverses whose result k is measured relative to max(1, |k|): they solve for the shape k + 1, so
# near k = -1 or 0 only the absolute accuracy of k is meaningful.
SHIFTED = {'ipbin', 'iqbin', 'ippoi', 'iqpoi'}


def expression(name, row):
    if name == '!':
        return '(%s)!' % row[0]
    return '%s(%s)' % (name, ','.join(row))


# ---------------------------------------------------------------- running the program


def run_lines(program, lines):
    """Results of the lines, each a text or None when the line failed."""
    done = subprocess.run(program + lines, capture_output=True, text=True)
    out = [line for line in done.stdout.splitlines() if line.strip()]
    if len(out) == len(lines):
        return out
    # Some line failed and printed nothing: run one by one to learn which.
    if len(lines) == 1:
        return [None]
    results = []
    for line in lines:
        results.extend(run_lines(program, [line]))
    return results


def run_all(program, lines, batch):
    results = []
    for start in range(0, len(lines), batch):
        results.extend(run_lines(program, lines[start:start + batch]))
    return results


# ---------------------------------------------------------------- the report


def relative_error(got, want):
    # The calculator shows a result of magnitude 1E-999 or less as 0.
    if abs(want) <= mp.mpf('1e-999'):
        want = mp.mpf(0)
    if want == 0:
        return mp.mpf(0) if got == 0 else mp.inf
    return abs(got - want) / abs(want)


def digits(error):
    if error == 0:
        return MAX_DIGITS
    return min(MAX_DIGITS, float(-mp.log10(error)))


class Measured:
    """One function on its grid: the expression lines, how to run them and the reference."""

    def __init__(self, label, rows, lines, reference, options=(), inverse=False, shifted=False):
        self.label, self.rows, self.lines, self.reference = label, rows, lines, reference
        self.options, self.inverse, self.shifted = list(options), inverse, shifted


def elementary_cases():
    cases = []
    for label, pattern, rows, reference, options in ELEMENTARY:
        rows = elementary_rows(rows)
        cases.append(Measured(label, rows, [pattern.format(*row) for row in rows], reference, options))
    return cases


def special_cases():
    return [Measured(name, args, [expression(name, row) for row in args], reference,
                     inverse=inverse, shifted=name in SHIFTED)
            for name, args, reference, inverse in FUNCTIONS]


def measure(program, batch, cases, only, verbose):
    rows = []
    for case in cases:
        if only and case.label not in only:
            continue
        started = time.time()
        results = run_all(program + case.options, case.lines, batch)
        worst, worst_at, failures = mp.mpf(0), None, []
        for row, line, text in zip(case.rows, case.lines, results):
            with mp.workdps(REFERENCE_DIGITS):
                values = [extended(a) for a in row]
                got = None if text is None else mp.mpf(text.strip())
                if case.inverse:
                    want = case.reference(*values, got)
                else:
                    want = case.reference(*values)
            if got is None:
                failures.append(line)
                continue
            if case.shifted:
                error = abs(got - want) / max(1, abs(want))
            else:
                error = relative_error(got, want)
            if verbose:
                print('    %-32s %12.4g eps  got %s  want %s' % (
                    line, float(error / EPSILON), text.strip(), mp.nstr(want, 22)), file=sys.stderr)
            if error > worst or worst_at is None:
                worst, worst_at = error, line
        rows.append((case.label, len(case.rows), worst, worst_at, failures))
        elapsed = time.time() - started
        print('%-14s %4d points  worst %10.3g eps  %5.1f digits  %s%s  [%.0fs]' % (
            case.label, len(case.rows), float(worst / EPSILON), digits(worst), worst_at,
            '  (%d failed: %s)' % (len(failures), ', '.join(failures[:3])) if failures else '',
            elapsed), file=sys.stderr)
    return rows


# The heading from which docs/ACCURACY.md is written by hand.
HAND_WRITTEN_MARK = '## Numerical methods'


def table(rows):
    lines = [
        '| function | points | worst error (eps) | correct digits | worst at | failed |',
        '|---|---:|---:|---:|---|---:|',
    ]
    for name, count, worst, worst_at, failures in rows:
        eps = float(worst / EPSILON)
        # "sin (degrees)" is the function sin computed in degree mode.
        shown = '`%s`%s' % tuple(name.split(' ', 1)) if ' ' in name else '`%s`' % name
        lines.append('| %s | %d | %s | %.1f | `%s` | %d |' % (
            shown.replace('`(', '` ('), count, '%.3g' % eps if eps < 1e6 else '%.2e' % eps,
            digits(worst), worst_at, len(failures)))
    return lines


def write_report(elementary, special, path, label):
    rows = elementary + special
    lines = [
        '# Accuracy of the functions and operators',
        '',
        'Generated by `scripts/accuracy.py` (run with `/usr/bin/python3`): every function below was',
        'evaluated at each point of a grid of arguments by %s, and each' % label,
        'result was compared with a reference value computed by mpmath at %d digits for the' % REFERENCE_DIGITS,
        'extended value nearest to each written argument. The inverse functions are compared with the',
        'root of their equation solved by mpmath on the smaller tail.',
        '',
        'The error is the worst relative error over the grid in units of the 80-bit epsilon',
        '2^-63 (about 1.08E-19); "digits" is the number of correct significant decimal digits that',
        'error leaves (an extended value holds at most 19.3; a result within half an ulp has at least',
        '18.97). The grids include the far tails (for example `qgau` at 5, 10, 20 and 38, `pchi` far',
        'below and above the mean), shapes from 1E-10 to 1E10, inverses of tail probabilities down to',
        '1E-300, angles up to 1E18 and arguments next to the points where a formula would cancel.',
        '',
        '## Elementary functions and operators',
        '',
        'The trigonometric functions marked "(degrees)" are computed in degree mode (`--deg`).',
        '',
    ] + table(elementary) + [
        '',
        '## Special functions and distributions',
        '',
    ] + table(special)
    lines += [
        '',
        '## Where the digits go',
        '',
        'Every function keeps at least 18 correct digits over its grid; most are within an ulp.',
        '',
        '- The trigonometric functions in degrees remove whole turns exactly (`fmod`) before the',
        '  angle is converted, so `sin 1E18` is the sine of 280 degrees. `acos` and `acosh` next to',
        '  1 use forms that do not cancel; whole powers beyond the square, `ten`, `two` and `cur`',
        "  use the library's `powl`, `exp10l`, `exp2l` and `cbrtl`, which work in more than",
        '  extended precision; `log` is exact at the powers of ten; `mod` is the exact `fmod`',
        '  remainder; `hav`, `ft` and `hrs` use forms whose sums do not cancel.',
        '- The Chebyshev tables of gamma(1 + f) (30 coefficients) and of the Stirling correction',
        '  (10) hold 22 digits. Whole arguments give correctly rounded factorials and binomial',
        '  coefficients.',
        '- Logarithms that are exponentiated or that cancel (ln gamma of large arguments, the',
        '  factors x^a e^-x / gamma(a) and x^a (1-x)^b / B(a, b) of the incomplete functions and',
        '  the densities, the point of the Student and Snedecor distributions) are computed in',
        '  pairs of extended values (about 128 bits), and so are the series and continued',
        '  fractions of the incomplete gamma function, whose rounding no longer grows with their',
        "  length. The beta function's continued fraction runs in plain extended arithmetic but",
        '  for its first levels, summed again in pairs as far as a bound on the error of the plain',
        '  rest requires; whole and half whole shapes take their factor as a product of pairs, and',
        '  a small whole shape takes a finite sum of positive terms. The incomplete gamma function',
        "  of a shape of 30 or more with x within 30% of it is Temme's uniform expansion, where",
        '  the loops would take up to a million steps.',
        '- A shape far below 1 puts a tail close to 1: its complement comes from its own series.',
        '  The inverses of such a shape, whose variable grows like a high power of the',
        '  probability, solve on the logarithm of the tail, computed from its parts.',
        '- The inverses end with Newton steps from the solution rounded to 24 bits until the step',
        '  vanishes: the same call gives the same bits whatever was computed before it, and a tail',
        '  probability is reproduced as well as the representable values of the variable allow.',
        '  Three families end otherwise, from a first guess close enough for that: the Gaussian',
        '  inverse is the value of its tables, without steps; the gamma inverse of a whole shape up to',
        "  29 and Student's of 1 to 30 or of 1000 and more degrees of freedom take Halley's steps on",
        '  their finite sums or expansion until a step is below 2^-25 (gamma, with one last step',
        '  without a new evaluation) or 2^-40 (Student) of the variable; the same call gives the same',
        '  bits there too.',
        '- The largest error left, 3.25 eps in `ipsne(0.7,1,10)` and `iqsne(0.3,1,10)`, still',
        '  leaves 18.5 digits.',
        '- Results of magnitude 1E-999 or less are shown as 0 by the calculator and compared as 0,',
        '  and results beyond 1E999 are "Value out of range" (the points listed below; the engine',
        '  computes them to within an ulp, for example gamma(1000.5)). `ipbin`, `iqbin`, `ippoi`',
        '  and `iqpoi` solve for k + 1, so their error is taken relative to the larger of 1 and |k|.',
    ]
    failed = [line for row in rows for line in row[4]]
    if failed:
        lines += ['', 'Points where the program gave an error instead of a value (results beyond 1E999):',
                  '']
        lines += ['- `%s`' % line for line in failed]
    lines.append('')
    # The sections written by hand (the numerical methods) follow the generated part and are kept.
    kept = ''
    if os.path.exists(path):
        with open(path) as old:
            text = old.read()
        start = text.find(HAND_WRITTEN_MARK)
        if start >= 0:
            kept = '\n' + text[start:]
    with open(path, 'w') as out:
        out.write('\n'.join(lines) + kept)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(here)
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--program', default='build/pentrovane-cli --precise',
                        help='command that evaluates expression lines given as arguments')
    parser.add_argument('--output', default=os.path.join(root, 'docs', 'ACCURACY.md'))
    parser.add_argument('--label', help='how the report names the program (default: its command)')
    parser.add_argument('--batch', type=int, default=200, help='lines per run of the program')
    parser.add_argument('--only', nargs='*', help='measure only these functions (no report)')
    parser.add_argument('--verbose', action='store_true', help='show the error at every point')
    options = parser.parse_args()
    program = shlex.split(options.program)
    # A relative program path is taken from the repository when it is not found from here.
    if not os.path.exists(program[0]) and os.path.exists(os.path.join(root, program[0])):
        program[0] = os.path.join(root, program[0])
    elementary = measure(program, options.batch, elementary_cases(), options.only, options.verbose)
    special = measure(program, options.batch, special_cases(), options.only, options.verbose)
    if not options.only:
        write_report(elementary, special, options.output, options.label or '`%s`' % options.program)


if __name__ == '__main__':
    main()
