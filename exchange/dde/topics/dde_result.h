// How a DDE command or request ends. docs/dde.md explains the codes.
#pragma once

#include <string>

namespace vantrell {

// A code from 1 to 9 is the position of the argument that was not accepted.
enum DdeCode : int {
  kDdeOk = 0,
  kDdeNoAgentFired = 1,
  kDdeBadValue = 4,
  kDdeFailed = 101,
  kDdeTooFewArguments = 102,
  kDdeNoCursor = 105,
  kDdeWrongFieldType = 107,
  kDdeWrongOperator = 108,
  kDdeUnknownCommand = 109,
  kDdeSyntaxError = 110,
  kDdeUnknownItem = 111,
  kDdeCategoryFull = 112,
  kDdeUnreadable = 113,
  kDdeAlreadyConnected = 114,
  kDdeNotConnected = 115,
  kDdeCursorInvalid = 116,
  kDdeDuplicateName = 119,
  kDdeTextTooLong = 120,
  kDdeNoSource = 121,
  kDdeAgentsSuspended = 122,
  kDdeFirstClauseIncomplete = 201,  // To 204.
};

constexpr DdeCode BadArgument(size_t position) {
  return static_cast<DdeCode>(position);
}

struct DdeResult {
  DdeResult(DdeCode failure) : code(failure) {}
  DdeResult(std::string answer) : text(std::move(answer)) {}

  DdeCode code = kDdeOk;
  std::string text;
};

}  // namespace vantrell
