/*
 * Holds the connections in an array indexed by end number and keeps it equal to the link file. The
 * two ends of a connection are neighbours in the array and share one record in the file, so they
 * are loaded, checked and written as a pair. Loading clears the array and fills it from the file;
 * writing goes to the file first and reaches the array only if that worked. The searches, lists
 * and texts read the array alone.
 */
#include "engine/schema/link_table.h"

#include "engine/files/record_file.h"
#include "engine/hooks.h"
#include "engine/schema/class_table.h"
#include "engine/schema/schema_files.h"
#include "platform/os/program_state.h"
#include "resources/messages/common.h"

namespace vantrell {
namespace {

// The two ends of a connection, which are read and written together.
struct LinkPair {
  static constexpr size_t kStoredSize = 2 * LinkDef::kStoredSize;

  LinkDef forward;
  LinkDef reverse;
};

// The order is the file format: IsDeleted() expects the reverse definition to start right after
// the forward one.
void Layout(auto& io, LinkPair& pair) {
  Layout(io, pair.forward);
  Layout(io, pair.reverse);
}

std::array<LinkDef, kMaxLinkEnds> linkTable;
const LinkDef kNoLink;
const StateReset reset([] { linkTable = {}; });

void SetPair(LinkNum forwardEnd, const LinkPair& pair) {
  linkTable[forwardEnd] = pair.forward;
  linkTable[OtherEnd(forwardEnd)] = pair.reverse;
}

// Looks at the first byte of each definition, where WriteLinkDefs() puts the mark over the name's
// first character. One marked end is enough to drop the pair.
bool IsDeleted(ByteView pair) {
  return pair.front() <= kDeletedMark || pair[LinkDef::kStoredSize] <= kDeletedMark;
}

bool ReadLinkPairs() {
  const auto file = RecordFile<LinkPair>::Open(kLinkFile, DataMode::kRead);
  if (!file || !file->EndsWhole()) return false;
  for (int n = 0; n < std::min(file->Count(), kMaxLinkEnds / 2); ++n) {
    const std::optional<Bytes> bytes = file->ReadBytes(n);
    if (!bytes) return false;
    // A deleted pair is skipped but keeps its place, because the record number gives the end
    // numbers: record 2 is always ends 4 and 5.
    if (IsDeleted(*bytes)) continue;
    const std::optional<LinkPair> pair = DecodeRecord<LinkPair>(*bytes);
    // The ends must mirror each other: if one leads from A to B, the other must lead from B to A.
    // DeleteClassLinks() relies on this.
    if (!pair || pair->forward.source != pair->reverse.target ||
        pair->forward.target != pair->reverse.source) {
      return false;
    }
    SetPair(2 * n, *pair);
  }
  return true;
}

bool IsListed(LinkNum end) {
  const LinkDef& def = GetLinkDef(end);
  return def.InUse() && !(def.IsOneName() && end != ForwardEnd(end));
}

std::string JoinWithTarget(LinkNum end, std::string_view separator) {
  const LinkDef& def = GetLinkDef(end);
  if (!def.InUse()) return {};
  return def.name + std::string(separator) + GetClassEntry(def.target).name;
}

std::string JoinWithBoth(LinkNum end, std::string_view separator) {
  const LinkDef& def = GetLinkDef(end);
  if (!def.InUse()) return {};
  return GetClassEntry(def.source).name + std::string(separator) + JoinWithTarget(end, separator);
}

}  // namespace

// The reference points into the table and shows later writes; copy the entry to keep its old
// state.
const LinkDef& GetLinkDef(LinkNum end) {
  return IsLinkNum(end) ? linkTable[end] : kNoLink;
}

// The direction counts: a connection from A to B is found from B to A only under its reverse name.
// The lowest matching end wins.
LinkNum FindLink(std::string_view name, ClassNum source, ClassNum target) {
  for (LinkNum end = 0; end < kMaxLinkEnds; ++end) {
    const LinkDef& def = linkTable[end];
    if (def.InUse() && def.source == source && def.target == target && def.name == name) return end;
  }
  return kNone;
}

bool IsMergedLink(LinkNum end) {
  const LinkDef& def = GetLinkDef(end);
  return def.InUse() && (IsMergedClass(def.source) || IsMergedClass(def.target));
}

int CountFreeLinks() {
  // Ends are taken in pairs, so 10 unused ends leave room for 5 connections.
  return static_cast<int>(kMaxLinkEnds - std::ranges::count_if(linkTable, &LinkDef::InUse)) / 2;
}

std::string GetLinkDispName(LinkNum end) {
  return JoinWithTarget(end, " ");
}

std::string FormatLinkListText(LinkNum end) {
  return JoinWithTarget(end, "\t");
}

std::string GetLinkPairText(LinkNum end) {
  return JoinWithBoth(end, " - ");
}

std::string GetLinkPairTabText(LinkNum end) {
  return JoinWithBoth(end, "\t");
}

std::vector<LinkNum> ListClassLinks(ClassNum category, MergedTargets merged) {
  std::vector<LinkNum> ends;
  for (LinkNum end = 0; end < kMaxLinkEnds; ++end) {
    // A connection from the category to itself gives both its ends, unless it has one name.
    // IsListed() also drops unused entries.
    if (linkTable[end].source != category || !IsListed(end)) continue;
    if (merged == MergedTargets::kInclude || !IsMergedClass(linkTable[end].target)) {
      ends.push_back(end);
    }
  }
  return ends;
}

std::vector<LinkNum> ListLinkDefs(unsigned flags, ClassNum category) {
  std::vector<LinkNum> ends;
  for (LinkNum end = 0; end < kMaxLinkEnds; ++end) {
    if (!IsListed(end) || (IsMergedLink(end) && !(flags & kListMerged))) continue;
    // For a connection from A to B, a list for A finds the forward end outgoing and the reverse
    // end incoming, so with both flags it appears twice, once by each end. Without a category an
    // end is either forward or reverse, never both, and the flags alone decide.
    const bool forward = end == ForwardEnd(end);
    const bool outgoing = category == kNone ? forward : linkTable[end].source == category;
    const bool incoming = category == kNone ? !forward : linkTable[end].target == category;
    if ((outgoing && incoming) || (outgoing && (flags & kListOutgoing)) ||
        (incoming && (flags & kListIncoming))) {
      ends.push_back(end);
    }
  }
  return ends;
}

bool LoadLinkTable() {
  ClearLinkTable();
  const Path path = DataFilePath(kLinkFile);
  // A missing file is no error: the database simply has no connections yet.
  if (!os::Exists(path) || ReadLinkPairs()) return true;
  engineHooks.showMessage(kMsgCannotReadFile, os::PathText(path));
  return false;
}

void ClearLinkTable() {
  linkTable.fill(kNoLink);
}

bool WriteLinkDefs(LinkNum forwardEnd, const LinkDef& forward, const LinkDef& reverse) {
  // Encoding and decoding once gives the pair just as a later load would read it, so memory and
  // file cannot differ. A pair that does not survive this is refused.
  const std::optional<LinkPair> stored =
      DecodeRecord<LinkPair>(EncodeRecord(LinkPair{forward, reverse}));
  if (!IsLinkNum(forwardEnd) || !stored) return false;
  LinkPair written = *stored;
  // An unused forward definition means deletion. The file keeps the old pair with the first
  // character of both names overwritten by the mark, while memory gets the blank pair. The old
  // pair has to be fetched before SetPair() replaces it.
  if (!forward.InUse()) {
    written = {GetLinkDef(forwardEnd), GetLinkDef(OtherEnd(forwardEnd))};
    for (LinkDef* def : {&written.forward, &written.reverse})
      def->name.replace(0, 1, 1, kDeletedMark);
  }
  auto file = RecordFile<LinkPair>::Open(kLinkFile, DataMode::kCreate);
  if (!file || !file->Write(forwardEnd / 2, written)) return false;
  SetPair(forwardEnd, *stored);
  return true;
}

}  // namespace vantrell
