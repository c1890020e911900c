// The arguments of one command or request, and what they name in the database.
#pragma once

#include <span>
#include <string>

#include "engine/types.h"
#include "exchange/dde/topics/command_syntax.h"
#include "exchange/dde/topics/dde_result.h"

namespace vantrell {

// Positions count from 1. A lookup that finds nothing gives kNone and notes the argument's
// position as the fault. Only the first fault is kept, so a handler looks up all that it needs in
// the order in which faults are reported, and then asks once.
class DdeArgs {
 public:
  explicit DdeArgs(const DdeGroup& group) : written_(group.arguments) {}

  size_t Count() const { return written_.size(); }
  std::string_view Written(size_t position) const;  // Empty when it is missing.
  std::string Text(size_t position, size_t maxLength = std::string::npos) const;
  bool Is(size_t position, std::string_view word) const;  // Without regard to case.

  // An item's name, without the control characters that no one can type into one.
  std::string WrittenName(size_t position) const;
  std::string ItemName(size_t position) const;

  ClassNum Category(size_t position);
  ObjNum Item(size_t position, ClassNum category);
  FldNum Field(size_t position, ClassNum category);
  // A connection's name, followed by its target category.
  LinkNum Connection(size_t position, ClassNum source);
  // A number from 1, given back as an index from 0.
  int Index(size_t position);
  // Which of the words it is.
  int Choice(size_t position, std::initializer_list<std::string_view> words);

  // Empty when it is missing.
  std::string Separator(size_t position) const;
  // The entries with the delimiter at this position between them, or else CR LF.
  std::string Join(size_t position, const std::vector<std::string>& entries) const;

  void Require(size_t count) { Check(Count() >= count, kDdeTooFewArguments); }
  void Check(bool sound, DdeCode fault) {
    if (!sound && fault_ == kDdeOk) fault_ = fault;
  }
  DdeCode fault() const { return fault_; }

 private:
  int Found(int number, size_t position);

  std::span<const std::string_view> written_;
  DdeCode fault_ = kDdeOk;
};

// One row of a topic's table of commands or items.
template <typename Handler>
struct DdeEntry {
  std::string_view name;
  size_t required;  // Arguments.
  Handler* handler;
};

}  // namespace vantrell
