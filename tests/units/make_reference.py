#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the reference tables of UnitConversionTest.cpp with mpmath (Debian's python3-mpmath).

The factors are taken as the exact decimals (or exact quotients) of the unit table (the parsec,
648000/pi au, as its 32-digit decimal); each expected conversion is the exact result, printed to
25 digits, of converting the extended value nearest 7.3. Run with /usr/bin/python3 and paste the output over the tables.
"""
from fractions import Fraction

from mpmath import mp, mpf

CATEGORIES = [
    ('Area', [
        ('sq.meters', '1'),
        ('ares', '100'),
        ('acres', '4046.8564224'),
        ('hectares', '10000'),
        ('sq.centimeters', '0.0001'),
        ('sq.feet', '0.09290304'),
        ('sq.inches', '0.00064516'),
        ('sq.kilometers', '1000000'),
        ('sq.miles', '2589988.110336'),
        ('sq.millimeters', '0.000001'),
        ('sq.yards', '0.83612736'),
    ]),
    ('Energy', [
        ('joules', '1'),
        ('Btu (int)', '1055.05585262'),
        ('calories (int)', '4.1868'),
        ('ergs', '1E-7'),
        ('electron-volts', '1.602176634E-19'),
        ('kilowatt-hours', '3600000'),
        ('meters*kG.force', '9.80665'),
        ('therms (EEC)', '105506000'),
    ]),
    ('Force', [
        ('newtons', '1'),
        ('dynes', '0.00001'),
        ('kG force', '9.80665'),
        ('pounds force', '4.4482216152605'),
        ('poundals', '0.138254954376'),
    ]),
    ('Length', [
        ('meters', '1'),
        ('Angstroms', '1E-10'),
        ('astron.units', '149597870700'),
        ('centimeters', '0.01'),
        ('fathoms', '1.8288'),
        ('feet', '0.3048'),
        ('inches', '0.0254'),
        ('kilometers', '1000'),
        ('light years', '9460730472580800'),
        ('miles', '1609.344'),
        ('miles (naut)', '1852'),
        ('millimeters', '0.001'),
        ('parsecs', '30856775814913672.789139379578'),
        ('yards', '0.9144'),
    ]),
    ('Mass', [
        ('kilograms', '1'),
        ('carats', '0.0002'),
        ('grains', '0.00006479891'),
        ('grams', '0.001'),
        ('pounds', '0.45359237'),
        ('pounds (troy)', '0.3732417216'),
        ('ounces', '0.028349523125'),
        ('ounces (troy)', '0.0311034768'),
        ('tons (metr.)', '1000'),
        ('tons (long)', '1016.0469088'),
        ('tons (short)', '907.18474'),
    ]),
    ('Power', [
        ('watts', '1'),
        ('ft*lb.force/hr', '13558179483314004/36000000000000000000'),
        ('ft*lb.force/sec', '1.3558179483314004'),
        ('horsepower(FPS)', '745.69987158227022'),
        ('horsepower(MKS)', '735.49875'),
        ('m*kG.force/hr', '9.80665/3600'),
        ('m*kG.force/sec', '9.80665'),
    ]),
    ('Pressure', [
        ('pascals', '1'),
        ('atmosph.(phys)', '101325'),
        ('atmosph.(tech)', '98066.5'),
        ('bars', '100000'),
        ('inches mercury', '3386.388640341'),
        ('inches water', '248.84'),
        ('mm mercury', '133.322387415'),
        ('pounds/sq.inch', '44482216152605/6451600000'),
        ('torrs (0\\C)', '101325/760'),
    ]),
    ('Speed', [
        ('meters/second', '1'),
        ('feet/second', '0.3048'),
        ('knots', '1852/3600'),
        ('kilometers/hr', '1/3.6'),
        ('miles/hour', '0.44704'),
        ('light speeds', '299792458'),
    ]),
    ('Temperature', [
        ('\\Celsius', '1'),
        ('kelvins', '1'),
        ('\\Fahrenheit', '5/9'),
    ]),
    ('Time', [
        ('seconds', '1'),
        ('days', '86400'),
        ('days (sidereal)', '86164.09'),
        ('hours', '3600'),
        ('minutes', '60'),
        ('years', '31556952'),
        ('years(Julian)', '31557600'),
        ('years(sidereal)', '31558152.96'),
        ('years(tropical)', '31556926.08'),
    ]),
    ('Volume', [
        ('cu.meters', '1'),
        ('barrels (oil)', '0.158987294928'),
        ('bushels', '0.03523907016688'),
        ('cu.inches', '0.000016387064'),
        ('cu.feet', '0.028316846592'),
        ('gallons (US)', '0.003785411784'),
        ('gallons (UK)', '0.00454609'),
        ('liters', '0.001'),
        ('ounces (UK fl)', '0.0000284130625'),
        ('ounces (US fl)', '0.0000295735295625'),
        ('pints (US dry)', '0.000550610471357500'),
        ('pints (US liq)', '0.000473176473'),
        ('quarts (US dry)', '0.00110122094271500'),
        ('quarts (US liq)', '0.000946352946'),
    ]),
]

TEMPERATURE_OFFSETS = [Fraction(0), Fraction("273.15"), Fraction(32)]


def exact(text):
    """The exact value of a factor written as a decimal or a quotient of two decimals."""
    if "/" in text:
        a, b = text.split("/")
        return Fraction(a) / Fraction(b)
    return Fraction(text)


def hex_extended(q):
    """The extended value nearest q, as a C++ hexadecimal literal."""
    mp.prec = 64
    x = mpf(q.numerator) / q.denominator  # one rounding to 64 bits
    man, exp = x.man_exp
    return f"0x{man:X}p{exp}L"


def extended(text):
    mp.prec = 64
    x = mpf(text)
    man, exp = x.man_exp
    return Fraction(man) * Fraction(2) ** exp


def decimal(q):
    mp.prec = 200
    return mp.nstr(mpf(q.numerator) / q.denominator, 25, strip_zeros=False) + "L"


def convert(category, f, g, v):
    units = CATEGORIES[category - 1][1]
    temperature = CATEGORIES[category - 1][0] == "Temperature"
    if temperature:
        v -= TEMPERATURE_OFFSETS[f - 1]
    v = v * exact(units[f - 1][1]) / exact(units[g - 1][1])
    if temperature:
        v += TEMPERATURE_OFFSETS[g - 1]
    return v


def cxx(text):
    return '"' + text.replace("\\", "\\\\") + '"'


print("  // The table, row by row.")
for name, units in CATEGORIES:
    print(f"    {{{cxx(name)}, 0}},")
    for unit, factor in units:
        print(f"    {{{cxx(unit)}, {hex_extended(exact(factor))}}},  // {factor}")

print("  // 7.3 of each unit in the base unit, 7.3 base units in it, 7.3 of it in the next unit.")
v = extended("7.3")
for c, (name, units) in enumerate(CATEGORIES, start=1):
    for u in range(1, len(units) + 1):
        nxt = u % len(units) + 1
        print(f"    {{{c}, {u}, {decimal(convert(c, u, 1, v))}, {decimal(convert(c, 1, u, v))}, "
              f"{decimal(convert(c, u, nxt, v))}}},")

CONSTANTS = ["6.02214076E26", "1.380649E-23", "1.602176634E-19", "9.1093837015E-31", "6.67430E-11",
             "6.62607015E-34", "1.67262192369E-27", "10973731.568160", "299792458"]
print("  // The physical constants.")
for value in CONSTANTS:
    print(f"    {hex_extended(Fraction(value))},  // {value}")
