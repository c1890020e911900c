// The check of the files of connections: the two ends of a connection must tell the same pairs,
// and only of live items.
#include "converter/core/check/checker.h"
#include "converter/core/pred/items.h"
#include "engine/records/link_def.h"

namespace vantrell::converter {
namespace {

struct LinkSide {
  std::string name;
  int targetCapacity = 0;
  bool wholeRows = false;  // And no more of them than there are items.
  std::vector<ObjSet> found;
  std::vector<ObjSet> mended;
};

std::optional<LinkSide> ReadSide(Checker& check, LinkNum end) {
  const PredLinkDef& def = check.schema.Link(end);
  LinkSide side{LnkFileName(end), check.schema.Capacity(def.target)};
  const std::optional<Bytes> file = check.conv.Read(side.name);
  if (!file) return std::nullopt;

  const size_t rows = check.schema.Capacity(def.source);
  const size_t rowSize = ObjSet::SizeFor(side.targetCapacity);
  const size_t size = file->size() - kDataHeaderSize;
  side.wholeRows = file->empty() || (size % rowSize == 0 && size / rowSize <= rows);
  side.found = DecodeLinkRows(*file, rows, side.targetCapacity);
  side.mended.resize(rows);
  return side;
}

// Enters into both sides the pairs of live items that one of them has.
void AddPairsOf(LinkSide& side, LinkSide& other, const ObjSet& sources, const ObjSet& targets) {
  for (const ObjNum source : sources.Items()) {
    for (const ObjNum target : side.found[source].Items()) {
      if (!targets.Has(target)) continue;
      side.mended[source].Add(target);
      other.mended[target].Add(source);
    }
  }
}

bool RepairSide(Checker& check, const LinkSide& side) {
  if (side.wholeRows && side.mended == side.found) return true;
  return check.MayRepair(kLinkFile) &&
         check.conv.Rewrite(side.name, EncodeLinkRows(side.mended, side.targetCapacity));
}

bool SyncLinkPair(Checker& check, LinkNum end) {
  std::optional<LinkSide> forward = ReadSide(check, end);
  std::optional<LinkSide> reverse = forward ? ReadSide(check, OtherEnd(end)) : std::nullopt;
  if (!reverse) return false;
  const ObjSet& sources = check.liveItems.at(check.schema.Link(end).source);
  const ObjSet& targets = check.liveItems.at(check.schema.Link(end).target);
  AddPairsOf(*forward, *reverse, sources, targets);
  AddPairsOf(*reverse, *forward, targets, sources);
  return RepairSide(check, *forward) && RepairSide(check, *reverse);
}

bool DeleteLinkFile(Checker& check, LinkNum end) {
  const std::string name = LnkFileName(end);
  return !check.conv.Has(name) || (check.MayRepair(kLinkFile) && check.conv.Remove(name));
}

bool CheckConnection(Checker& check, LinkNum end) {
  const PredLinkDef& def = check.schema.Link(end);
  const auto hasItems = [&](ClassNum category) {
    return check.liveItems.contains(category) && !check.liveItems.at(category).Empty();
  };
  if (def.IsLive() && !check.schema.HasLinkFile(end)) {
    return (!check.schema.IsMerged(def.source) || DeleteLinkFile(check, end)) &&
           (!check.schema.IsMerged(def.target) || DeleteLinkFile(check, OtherEnd(end)));
  }
  if (def.IsLive() && hasItems(def.source) && hasItems(def.target)) return SyncLinkPair(check, end);
  return DeleteLinkFile(check, end) && DeleteLinkFile(check, OtherEnd(end));
}

}  // namespace

bool CheckLinkFiles(Checker& check) {
  if (!check.conv.Has(kLinkFile)) return true;
  for (LinkNum end = 0; end < kMaxLinkEnds; end += 2) {
    if (!CheckConnection(check, end)) return false;
    if (check.schema.Link(end).IsLive() && !check.conv.Pump()) return false;
  }
  return true;
}

}  // namespace vantrell::converter
