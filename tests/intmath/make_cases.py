#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the case tables of IntegerEngineArithmeticTest.cpp from Python's exact integers.

Run with /usr/bin/python3 and paste the output over the tables; nothing here is derived from
the engine.
"""

OPS = ["Add", "Subtract", "Multiply", "Divide", "Remainder", "Or", "Xor", "And"]


def mask(v, bits):
    return v % (1 << bits)


def signed(v, bits):
    v = mask(v, bits)
    return v - (1 << bits) if v >= 1 << (bits - 1) else v


def binary(op, y, x, bits, sign):
    """The result pattern, or "zero"/"overflow" for the two division faults."""
    if op in ("Divide", "Remainder"):
        if x == 0:
            return "zero"
        if sign:
            sy, sx = signed(y, bits), signed(x, bits)
            if bits == 32 and sy == -(1 << 31) and sx == -1:
                return "overflow"
            q = abs(sy) // abs(sx) * (1 if (sy < 0) == (sx < 0) else -1)  # toward zero
            r = sy - q * sx  # takes the dividend's sign
            return mask(q if op == "Divide" else r, bits)
        return y // x if op == "Divide" else y % x
    exact = {"Add": y + x, "Subtract": y - x, "Multiply": y * x,
             "Or": y | x, "Xor": y ^ x, "And": y & x}[op]
    return mask(exact, bits)


def pairs(bits, division):
    top = (1 << bits) - 1
    smin = 1 << (bits - 1)
    smax = smin - 1
    mid = {8: (0x5A, 0x0D), 16: (0x1234, 0x00FF), 32: (0x89ABCDEF, 0x00012345)}[bits]
    if division:  # a zero divisor, most negative by -1, truncation toward zero both ways
        return [(top, 1), (smin, top), mid, (top, 0), (smin, 3), (5, 7), (7, top - 1)]
    return [(top, 1), (smax, 1), (smin, top), (0, 1), mid, (top, top)]


def row(op, bits, sign, y, x, result):
    fault = {"zero": "kZero", "overflow": "kOverflow"}.get(result, "kNone")
    value = 0 if fault != "kNone" else result
    print(f"    {{HexOp::{op}, {bits}, {sign}, 0x{y:X}, 0x{x:X}, 0x{value:X}, {fault}}},")


print("  // Operations whose result does not depend on the sign mode (checked in both).")
for bits in (8, 16, 32):
    for op in ("Add", "Subtract", "Multiply", "Or", "Xor", "And"):
        for y, x in pairs(bits, False):
            row(op, bits, 0, y, x, binary(op, y, x, bits, False))
print("  // Division and remainder in each sign mode.")
for bits in (8, 16, 32):
    for op in ("Divide", "Remainder"):
        for sign in (0, 1):
            for y, x in pairs(bits, True):
                row(op, bits, sign, y, x, binary(op, y, x, bits, sign))


def shift(op, x, n, bits):
    top = (1 << bits) - 1
    r = n % bits
    if op == "ShiftRight":
        return x >> n
    if op == "ShiftLeft":
        return (x << n) & top
    if op == "RotateLeft":
        return ((x << r) | (x >> (bits - r))) & top
    if op == "RotateRight":
        return ((x >> r) | (x << (bits - r))) & top
    if op == "SetBit":
        return (x | (1 << n)) & top
    if op == "ClearBit":
        return x & ~(1 << n) & top


print("  // Shift, rotate and bit operations, counts up to and beyond the word length.")
for bits in (8, 16, 32):
    x = {8: 0xA5, 16: 0x1234, 32: 0x80000001}[bits]
    for op in ("ShiftRight", "ShiftLeft", "RotateRight", "RotateLeft", "SetBit", "ClearBit"):
        for n in (0, 1, 4, bits - 1, bits, 40):
            print(f"    {{HexOp::{op}, {bits}, 0x{x:X}, {n}, 0x{shift(op, x, n, bits):X}}},")

print("  // Complement and change of sign.")
for bits in (8, 16, 32):
    for x in (0, 1, 1 << (bits - 1), (1 << bits) - 1, 0x5A):
        print(f"    {{HexOp::Not, {bits}, 0x{x:X}, 0, 0x{mask(~x, bits):X}}},")
        print(f"    {{HexOp::ChangeSign, {bits}, 0x{x:X}, 0, 0x{mask(-x, bits):X}}},")


def text(base, bits, sign, v):
    width = {2: bits, 8: (bits - 1) // 3 + 1, 16: (bits - 1) // 4 + 1, 10: 0}[base]
    if base == 10:
        if not sign:
            return str(v)
        s = signed(v, bits)
        return ("+" if s > 0 else "") + str(s)
    digits = {2: "b", 8: "o", 16: "X"}[base]
    return format(v, digits).rjust(width, "0")


print("  // Text of entries.")
for bits in (8, 16, 32):
    for v in (0, 1, (1 << (bits - 1)) - 1, 1 << (bits - 1), (1 << bits) - 1):
        for base_index, base in enumerate((2, 8, 10, 16)):
            for sign in ((0, 1) if base == 10 else (0,)):
                print(f'    {{{base_index}, {bits}, {sign}, 0x{v:X}, "{text(base, bits, sign, v)}"}},')
