// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "base/Real80.h"
#include "state/PanelState.h"

// The texts by which the data editor shows a value: in a cell, and in full in the value popup.
namespace pentro {

// Longest text of a cell.
inline constexpr std::size_t kCellTextLimit = 16;
// Longest caption of the value popup.
inline constexpr std::size_t kValueCaptionLimit = 40;

// True when the format shows x in exponential form: always under Exponential, never under
// Fixed, and under Default for |x| > 1,000,000 and for 0 < |x| < 0.000001.
bool ShowsExponential(FormatKind format, Real80 x);

// The text of a cell: "?" for a bad value, else the value with 9 decimals in a field of 12
// (trailing zeros removed under Default), at most 16 characters.
std::string DataCellText(FormatKind format, Real80 x);

// The caption of the value popup of point i's X (or Y) value: "x#5 :  " and the value with 16
// digits, at most 40 characters.
std::string ValueCaption(FormatKind format, bool ySeries, int i, Real80 x);

}  // namespace pentro
