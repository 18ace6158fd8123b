// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace pentro {

// Catalogue codes of the errors that the engines raise by name.
enum class ErrorCode : std::uint16_t {
  // Also the value Error::Code() reports for a number outside 1 to 65, so 0 there can stand for an
  // unknown code.
  None = 0,
  // The text of this code holds an "@", which only Token_Error replaces by a name; a plain Error
  // shows the "@" itself.
  Arithmetic = 1,
  ResultOutOfRange = 2,
  UndefinedVariable = 3,
  IllegalSequence = 4,
  MissingParenthesis = 5,
  ExpressionTooLong = 6,
  NotAVariable = 7,
  WrongNumberFormat = 8,
  IllegalSymbol = 9,
  IncompleteExpression = 10,
  EmptyLine = 11,
  TooFewArguments = 12,
  UnexpectedComma = 13,
  ValueTooLargeToConvert = 14,
  // Arg_Exception borrows this code's text but does not derive from Error, so a handler for Error
  // does not catch it.
  IllegalArgument = 15,
  LineTooLong = 16,
  IllegalValue = 17,
  UnexpectedParenthesis = 18,
  ValueOutOfRange = 19,
  IllegalAngularConstant = 20,
  // Has the same text as SingularMatrix, 61, so the two can be told apart by code but not by
  // message.
  SingularMatrixOld = 21,
  IllegalAccuracy = 22,
  SameSignAtEnds = 23,
  FunctionDoesNotCompute = 24,
  IllegalUserFunctionName = 25,
  IllegalFormat = 26,
  NameAlreadyUsed = 27,
  UndefinedUserFunction = 28,
  IllegalNesting = 29,
  CannotKill = 30,
  IllegalPlotLimits = 31,
  IllegalValueOnInput = 32,
  NoPlotInBuffer = 33,
  NotEnoughData = 34,
  WrongStatisticalMode = 35,
  BadPoints = 36,
  SomePointsNotComputed = 37,
  NoDataInHistogram = 38,
  WrongBinParameters = 39,
  MissingValueOnInput = 40,
  NonPositiveLogLimits = 41,
  IllegalParameters = 42,
  IllegalCoefficients = 43,
  QuarticProblems = 44,
  PlotLimitsTooNarrow = 45,
  NotEnoughStackArguments = 46,
  // The numbering skips 47, whose catalogue entry is an empty placeholder that keeps the later
  // texts at their own numbers.
  ErrorWritingStatus = 48,
  ErrorReadingBmp = 49,
  CallQvr = 50,
  NotImplemented = 51,
  UnexpectedEndOfFile = 52,
  WrongDataFormat = 53,
  ErrorOpeningFile = 54,
  DataBufferTooSmall = 55,
  DataBufferFull = 56,
  WriteError = 57,
  IncompatibleStatusFile = 58,
  CorruptedProgramFile = 59,
  UndefinedPolynomial = 60,
  SingularMatrix = 61,
  SizeMismatch = 62,
  CrossProductSize = 63,
  IllegalIndex = 64,
  // Equals kLastErrorCode: a higher code needs that constant raised and a text appended to the
  // catalogue, or Error turns it into 0.
  TypeMismatch = 65,
};

// Highest code of the catalogue.
inline constexpr int kLastErrorCode = 65;

// The catalogue text of a code; the empty text for 0 and for every code above 65.
std::string_view MessageOfCode(int code);

}  // namespace pentro
