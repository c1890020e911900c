/*
 * Translates between a template's entries, which know fields by display name, and a map that gives
 * the field of each column; it also tests positions, duplicate rules and dBase column types.
 * StoreImpTplMap() writes the entries and ImpTplToFldMap() reads them back, both walking the
 * importable fields of the category. Since the link is the display name, a renamed field is lost
 * to the map until its entry is renamed too.
 */
#include "exchange/impexp/mapping.h"

#include <algorithm>

#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "exchange/impexp/formats/dbf.h"
#include "platform/os/text.h"
#include "resources/messages/impexp.h"
#include "resources/strings/impexp.h"

namespace vantrell {
namespace {

// In a text template it is the source, "Field" and a number, that tells the column.
int ColumnOf(const ImpEntry& entry, FileFormat format) {
  if (IsDbf(format) || IsDif(format)) return entry.column;
  const size_t numberAt = kStrFieldNumber.text.find('%');
  if (entry.source.size() <= numberAt) return kNone;
  // Sources count from 1 and columns from 0, so "Field 3" is column 2.
  return std::max(LeadingInt(entry.source.substr(numberAt)), 0) - 1;
}

bool Overlap(const ImpColumn& a, const ImpColumn& b) {
  // Both ends belong to the column: 1 to 5 overlaps 5 to 9, but not 6 to 9.
  return a.start <= b.end && b.start <= a.end;
}

}  // namespace

ColumnMap ImpTplToFldMap(const ImpTmpl& tmpl, ClassNum category) {
  ColumnMap map(tmpl.columnCount, kNone);
  for (const FldNum field : ListFlds(GetClassFlds(category), kTypeImportable)) {
    const auto entry =
        std::ranges::find(tmpl.entries, GetFldDispName(category, field), &ImpEntry::target);
    const int column = entry == tmpl.entries.end() ? kNone : ColumnOf(*entry, tmpl.format);
    // The test against columnCount keeps the write inside the map. If two entries claim one
    // column, the later field gets it.
    if (column != kNone && column < tmpl.columnCount) map[column] = field;
  }
  return map;
}

// `entry` moves on for each importable field, mapped or not, so the entries follow the order of
// the fields; MapsName() and InsImpTplField() build on that. The entries must have room for all of
// them.
void StoreImpTplMap(ImpTmpl& tmpl, ClassNum category, const ColumnMap& map) {
  tmpl.columnCount = static_cast<int>(map.size());
  tmpl.entries = {};
  auto entry = tmpl.entries.begin();
  for (const FldNum field : ListFlds(GetClassFlds(category), kTypeImportable)) {
    entry->target = GetFldDispName(category, field);
    if (const auto mapped = std::ranges::find(map, field); mapped != map.end()) {
      entry->column = static_cast<int>(mapped - map.begin());
      // For a format with a sample the column names must already be in the template, so the sample
      // is read before the map is stored.
      entry->source = HasSample(tmpl.format) ? tmpl.columns[entry->column].name
                                             : Format(kStrFieldNumber, entry->column + 1);
    }
    ++entry;
  }
}

bool MapsName(const ImpTmpl& tmpl) {
  // Relies on the name being the first importable field and so owning the first entry.
  return tmpl.entries.front().column != kNone;
}

std::optional<Notice> CheckFieldPositions(const ImpTmpl& tmpl) {
  std::vector<ImpEntry> mapped(tmpl.entries.begin(), tmpl.entries.end());
  // Columns that are assigned to no field are left out, so their positions may be missing or
  // overlap.
  std::erase_if(mapped, [](const ImpEntry& entry) { return entry.column == kNone; });
  for (const ImpEntry& entry : mapped) {
    if (tmpl.columns[entry.column].HasPositions()) continue;
    return Notice(kMsgPositionsMissing, entry.source, entry.target);
  }
  // Runs after the loop above has found positions for every mapped column, so Overlap() compares
  // only positions that are set. Each pair is tested once.
  for (auto a = mapped.begin(); a != mapped.end(); ++a) {
    for (auto b = a + 1; b != mapped.end(); ++b) {
      if (!Overlap(tmpl.columns[a->column], tmpl.columns[b->column])) continue;
      return Notice(kMsgPositionsOverlap, a->source, b->source);
    }
  }
  return std::nullopt;
}

DupRule DupRuleInForce(const ImpTmpl& tmpl, ClassNum category) {
  const bool refused =
      tmpl.dupRule == DupRule::kAddAsNew && !GetClassEntry(category).Has(kClassAllowsDuplicates);
  return refused ? DupRule::kAskReplaceAll : tmpl.dupRule;
}

bool CanAssignDbfType(char dbfType, FldType type) {
  // Neither test includes the other. A calculation is refused here although CanImportDbfType()
  // accepts it from character and number columns; a date or check box may be assigned a character
  // column here but not there.
  if (type == FldType::kCalculation) return false;
  const bool asText = type == FldType::kDate || type == FldType::kCheckBox;
  return CanImportDbfType(dbfType, type) || (asText && dbfType == kDbfCharacter);
}

bool CanImportDbfType(char dbfType, FldType type) {
  switch (type) {
    case FldType::kText:
    case FldType::kTelephone:
    case FldType::kRadioGroup:
    case FldType::kName:
    case FldType::kDataFile:
    case FldType::kTime:
    case FldType::kConnection: return dbfType != kDbfMemo;
    case FldType::kNumber:
    case FldType::kCurrency:
    case FldType::kCalculation:
    case FldType::kSequence: return dbfType == kDbfCharacter || dbfType == kDbfNumber;
    case FldType::kDate: return dbfType == kDbfDate;
    case FldType::kCheckBox: return dbfType == kDbfLogical;
    default: return false;
  }
}

}  // namespace vantrell
