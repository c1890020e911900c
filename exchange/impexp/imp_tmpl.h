// An import and export template: it ties a category to a file format, and the category's fields
// to the file's columns.
#pragma once

#include <array>
#include <string>

#include "engine/records/record_io.h"
#include "engine/types.h"
#include "resources/strings/common.h"

namespace vantrell {

inline constexpr int kMaxImpColumns = 52;  // Also the number of entries.
inline constexpr int kMaxImpTplName = 30;
inline constexpr int kMaxColumnName = 25;
inline constexpr int kMaxPosition = 32766;

// In the order of the buttons that choose it.
enum class FileFormat { kComma, kTab, kFixed, kDbfSample, kDbf, kDifSample, kDif };

constexpr bool IsDbf(FileFormat format) {
  return format == FileFormat::kDbf || format == FileFormat::kDbfSample;
}
constexpr bool IsDif(FileFormat format) {
  return format == FileFormat::kDif || format == FileFormat::kDifSample;
}
constexpr bool HasSample(FileFormat format) {
  return format == FileFormat::kDbfSample || format == FileFormat::kDifSample;
}
constexpr char DelimiterOf(FileFormat format) {
  return format == FileFormat::kTab ? '\t' : ',';
}

// What an import does with a record that names an existing item.
enum class DupRule {
  kDeleteAllFirst = 1,
  kReplaceAll,
  kReplaceImported,
  kAskReplaceAll,
  kAskReplaceImported,
  kAddAsNew,
  kSkip,
};

// One importable field of the category. The first entry is always the name.
struct ImpEntry {
  std::string source = kStrNone.str();  // The column's name, or "Field" and its number from 1.
  std::string target;                   // The field's display name; empty in an unused entry.
  int column = kNone;

  bool operator==(const ImpEntry&) const = default;
};

struct ImpColumn {
  std::string name;   // In the sample file.
  int start = kNone;  // The first and last position, from 1, in fixed-position text.
  int end = kNone;
  char dbfType = 0;
  int dbfLength = 0;
  int dbfDecimals = 0;

  bool HasPositions() const { return start >= 1 && end >= start; }
  bool operator==(const ImpColumn&) const = default;
};

struct ImpTmpl {
  static constexpr size_t kStoredSize = 5448;

  std::string name;
  std::string category;
  int columnCount = 0;
  FileFormat format = FileFormat::kComma;
  bool asksBeforeAdding = false;
  DupRule dupRule = DupRule::kAskReplaceAll;
  std::array<ImpEntry, kMaxImpColumns> entries;
  std::array<ImpColumn, kMaxImpColumns> columns;
  std::array<uint8_t, 32> dbfHeader{};  // Of the sample file.

  std::span<const ImpColumn> UsedColumns() const { return std::span(columns).first(columnCount); }
  bool operator==(const ImpTmpl&) const = default;
};

// Two words: 1 for text and then its kind, or 2 to 5 for the other formats.
void LayoutFormat(auto& io, FileFormat& format) {
  constexpr int kText = 1;
  constexpr int kLastKind = static_cast<int>(FileFormat::kFixed);
  const int index = static_cast<int>(format);
  int family = index <= kLastKind ? kText : index - 1;
  int kind = family == kText ? index : IsDbf(format) ? kLastKind : 0;
  io.Word(family);
  io.Word(kind);
  io.Check(family == kText ? kind >= 0 && kind <= kLastKind : family > kText && family <= 5);
  format = static_cast<FileFormat>(family == kText ? kind : family + 1);
}

// One word: the rule for duplicates in bits 5 to 7, and below them the rule for new items.
void LayoutRules(auto& io, ImpTmpl& tmpl) {
  constexpr int kAdd = 0x10;
  constexpr int kAskFirst = 0x11;
  constexpr int kDupUnit = 0x20;
  int rules =
      static_cast<int>(tmpl.dupRule) * kDupUnit | (tmpl.asksBeforeAdding ? kAskFirst : kAdd);
  io.Word(rules);
  rules &= 0xFF;
  tmpl.asksBeforeAdding = rules % kDupUnit == kAskFirst;
  tmpl.dupRule = rules < kDupUnit ? DupRule::kAskReplaceAll : DupRule(rules / kDupUnit);
}

void Layout(auto& io, ImpTmpl& tmpl) {
  io.Text(tmpl.name, kMaxImpTplName + 1);
  io.Text(tmpl.category, kMaxSchemaName + 1);
  io.Word(tmpl.columnCount);
  io.Check(tmpl.columnCount >= 0 && tmpl.columnCount <= kMaxImpColumns);
  LayoutFormat(io, tmpl.format);
  LayoutRules(io, tmpl);
  for (ImpEntry& entry : tmpl.entries) io.Text(entry.source, kMaxColumnName + 1);
  for (ImpEntry& entry : tmpl.entries) io.Text(entry.target, 42);
  for (ImpColumn& column : tmpl.columns) io.Word(column.start);
  for (ImpColumn& column : tmpl.columns) io.Word(column.end);
  for (ImpEntry& entry : tmpl.entries) {
    io.Word(entry.column);
    io.Check(entry.column >= kNone && entry.column < kMaxImpColumns);
  }
  io.Raw(tmpl.dbfHeader);
  for (ImpColumn& column : tmpl.columns) io.Byte(column.dbfLength);
  for (ImpColumn& column : tmpl.columns) io.Byte(column.dbfDecimals);
  for (ImpColumn& column : tmpl.columns) io.Byte(column.dbfType);
  for (ImpColumn& column : tmpl.columns) io.Text(column.name, kMaxColumnName + 1);
}

}  // namespace vantrell
