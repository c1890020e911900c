// A stored area of fixed size whose meaning depends on a type word elsewhere in its record.
// In memory it is a variant: std::monostate for type 0, then one struct for each type, each with
// a constant kType and a Layout() of its own.
#pragma once

#include <concepts>
#include <variant>

#include "engine/records/record_io.h"

namespace vantrell {

template <typename... Kinds>
using TypedData = std::variant<std::monostate, Kinds...>;

template <typename Type, typename... Kinds>
Type TypeOfData(const TypedData<Kinds...>& data) {
  constexpr Type kTypes[]{Type{}, Kinds::kType...};
  return kTypes[data.index()];
}

// Gives `data` the defaults of a type. An unknown type empties it and gives false.
template <typename Type, typename... Kinds>
bool ResetData(TypedData<Kinds...>& data, Type type) {
  data = std::monostate{};
  return type == Type{} || ((Kinds::kType == type && (data = Kinds{}, true)) || ...);
}

// The type word. Reading it chooses the alternative that LayoutData() then fills.
template <typename Type, typename... Kinds>
void LayoutDataType(auto& io, TypedData<Kinds...>& data) {
  Type type = TypeOfData<Type>(data);
  io.Word(type);
  if constexpr (kIsReader<decltype(io)>) io.Check(ResetData(data, type));
}

// The area itself; what its type does not use is zero.
template <typename... Kinds>
void LayoutData(auto& io, TypedData<Kinds...>& data, size_t size) {
  const auto layOut = [&](auto& area) {
    ((std::holds_alternative<Kinds>(data) ? Layout(area, std::get<Kinds>(data)) : void()), ...);
  };
  if constexpr (kIsReader<decltype(io)>) {
    RecordReader area = io;
    layOut(area);
    io.Check(area.ok());
    io.Reserved(size);
  } else {
    Bytes bytes;
    RecordWriter area(bytes);
    layOut(area);
    bytes.resize(size);
    io.Raw(bytes);
  }
}

// A byte of flags, listed from bit 0 upward.
void LayoutFlagByte(auto& io, std::same_as<bool> auto&... flags) {
  unsigned bits = 0;
  for (int bit = 0; const bool flag : {flags...}) bits |= unsigned{flag} << bit++;
  io.Byte(bits);
  for (int bit = 0; bool* flag : {&flags...}) *flag = (bits >> bit++ & 1) != 0;
}

}  // namespace vantrell
