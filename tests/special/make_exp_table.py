#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the table of src/special/ExpTable.h: 2^(j/64) for j = 0..63 as pairs hi + lo of
extended values, hi the extended value nearest to 2^(j/64) and lo the one nearest to what hi
leaves (mpmath at 60 digits; together they are within 2^-128 of 2^(j/64)).

Run with /usr/bin/python3 and paste the output into src/special/ExpTable.h.
"""
import mpmath as mp

mp.mp.dps = 60


def hexfloat(value):
    """An exact C++ literal of an extended value: a 64-bit significand and a power of two."""
    if value == 0:
        return '0.0L'
    sign = '-' if value < 0 else ''
    m, e = mp.frexp(abs(value))
    significand = int(mp.ldexp(m, 64))
    return '%s0x%Xp%dL' % (sign, significand, e - 64)


def nearest(value):
    with mp.workprec(64):
        return +value


def main():
    for j in range(64):
        exact = mp.mpf(2) ** (mp.mpf(j) / 64)
        hi = nearest(exact)
        lo = nearest(exact - hi)
        print('    {%s, %s},' % (hexfloat(hi), hexfloat(lo)))


main()
