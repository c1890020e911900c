#include "exchange/dde/topics/arguments.h"

#include <algorithm>

#include "engine/items/obj_names.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "platform/os/text.h"

namespace vantrell {
namespace {

constexpr size_t kMaxSeparator = 8;

}  // namespace

std::string_view DdeArgs::Written(size_t position) const {
  return position <= Count() ? written_[position - 1] : std::string_view();
}

std::string DdeArgs::Text(size_t position, size_t maxLength) const {
  return Left(DdeUnquoteArg(Written(position)), maxLength);
}

std::string DdeArgs::WrittenName(size_t position) const {
  std::string name(Written(position));
  std::erase_if(name, [](char c) { return static_cast<uint8_t>(c) < ' '; });
  return name;
}

std::string DdeArgs::ItemName(size_t position) const {
  return DdeUnquoteArg(WrittenName(position));
}

bool DdeArgs::Is(size_t position, std::string_view word) const {
  return EqualsNoCase(Written(position), word);
}

ClassNum DdeArgs::Category(size_t position) {
  return Found(FindClassByName(Text(position, kMaxSchemaName)), position);
}

ObjNum DdeArgs::Item(size_t position, ClassNum category) {
  if (category == kNone) return kNone;
  return Found(FindObjByName(category, Left(ItemName(position), kMaxObjName)), position);
}

FldNum DdeArgs::Field(size_t position, ClassNum category) {
  return Found(FindFldNameNoCase(GetClassFlds(category), Text(position, kMaxSchemaName)), position);
}

LinkNum DdeArgs::Connection(size_t position, ClassNum source) {
  const ClassNum target = Category(position + 1);
  return Found(FindLink(Text(position, kMaxSchemaName), source, target), position);
}

int DdeArgs::Index(size_t position) {
  const std::string_view digits = Written(position);
  return Found(std::ranges::all_of(digits, IsDigit) ? LeadingInt(digits) - 1 : kNone, position);
}

int DdeArgs::Choice(size_t position, std::initializer_list<std::string_view> words) {
  const auto word =
      std::ranges::find_if(words, [&](auto candidate) { return Is(position, candidate); });
  return Found(word == words.end() ? kNone : static_cast<int>(word - words.begin()), position);
}

std::string DdeArgs::Separator(size_t position) const {
  return Text(position, kMaxSeparator);
}

std::string DdeArgs::Join(size_t position, const std::vector<std::string>& entries) const {
  const std::string delimiter = Written(position).empty() ? "\r\n" : Separator(position);
  std::string joined;
  for (const std::string& entry : entries) {
    if (&entry != &entries.front()) joined += delimiter;
    joined += entry;
  }
  return joined;
}

int DdeArgs::Found(int number, size_t position) {
  Check(number != kNone, BadArgument(position));
  return number;
}

}  // namespace vantrell
