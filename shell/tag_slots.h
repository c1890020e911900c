// The table of tags, and its records in tagged.mlw.
#pragma once

#include <array>
#include <optional>

#include "engine/records/record_io.h"
#include "shell/child_window.h"

namespace vantrell {

inline constexpr int kMaxTags = 12;

// An Outline window is not built here; its tags come only from a stored list, and its saved
// state is kept as it was read.
inline constexpr ChildKind kOutlineKind{10};
// Nor are these two; the item of a connection list's tag is a connection end.
inline constexpr ChildKind kConnectionListKind{6};
inline constexpr ChildKind kConnectedItemsKind{11};
using OutlineState = std::array<uint8_t, QualRec::kStoredSize>;

struct TagSlot {
  static constexpr size_t kStoredSize = 210;

  ChildKind kind = ChildKind::kItemDetail;
  int mode = 0;  // A view's type, or the mode of an item window.
  ClassNum category = kNone;
  ObjNum item = 0;
  ViewNum viewSlot = kNone;
  std::optional<QualRec> filter;        // Only a view has one.
  std::optional<OutlineState> outline;  // The path of the outline's file starts at byte 14.
};

void Layout(auto& io, TagSlot& tag) {
  bool hasState = tag.filter || tag.outline;
  io.Word(tag.kind);
  io.Word(tag.mode);
  io.Word(tag.category);
  io.Reserved(2);
  io.Word(tag.item);
  io.FixedWord(kNone);
  io.Word(hasState);
  io.Word(tag.viewSlot);
  for (int word = 0; word < 7; ++word) io.FixedWord(kNone);
  if (hasState && tag.kind == kOutlineKind) {
    io.Raw(tag.outline ? *tag.outline : tag.outline.emplace());
  } else if (hasState) {
    Layout(io, tag.filter ? *tag.filter : tag.filter.emplace());
  } else {
    io.Reserved(QualRec::kStoredSize);
  }
  io.Check(tag.viewSlot == kNone || IsViewNum(tag.viewSlot));
}

const std::array<std::optional<TagSlot>, kMaxTags>& TagSlots();
void UntagSlot(int slot);
void UntagAll();

}  // namespace vantrell
