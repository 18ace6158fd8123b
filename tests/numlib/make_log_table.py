#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints kLogTable of src/numlib/LogTable.h: ln(j/64) for j = 45..91 as pairs hi + lo of
extended values (hi the extended value nearest to the logarithm, lo the one nearest to what hi
leaves), from mpmath at 60 digits, written as exact hexadecimal literals.

Run with /usr/bin/python3 and paste the output into src/numlib/LogTable.h.
"""
import mpmath as mp

mp.mp.dps = 60


def nearest(value):
    """The extended value (64-bit significand) nearest to value, as (integer significand, exponent)."""
    if value == 0:
        return 0, 0
    sign = -1 if value < 0 else 1
    m, e = mp.frexp(abs(value))
    significand = int(mp.nint(m * mp.mpf(2) ** 64))
    exponent = e - 64
    if significand == 2 ** 64:
        significand //= 2
        exponent += 1
    return sign * significand, exponent


def literal(significand, exponent):
    if significand == 0:
        return '0.0L'
    sign = '-' if significand < 0 else ''
    return '%s0x%Xp%dL' % (sign, abs(significand), exponent)


for j in range(45, 92):
    value = mp.log(mp.mpf(j) / 64)
    hs, he = nearest(value)
    hi = mp.mpf(hs) * mp.mpf(2) ** he
    ls, le = nearest(value - hi)
    print('    {%s, %s},  // ln(%d/64)' % (literal(hs, he), literal(ls, le), j))
