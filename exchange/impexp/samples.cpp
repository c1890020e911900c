/*
 * Reads the header of a sample dBase or DIF file and puts its columns into the template through
 * SetColumns(). When the header cannot be read, the template stays as it was.
 */
#include "exchange/impexp/samples.h"

#include "exchange/impexp/formats/dbf.h"
#include "exchange/impexp/formats/dif.h"
#include "platform/os/code_page.h"
#include "platform/os/format.h"
#include "platform/os/text.h"
#include "resources/strings/impexp.h"

namespace vantrell {
namespace {

void SetColumns(ImpTmpl& tmpl, const std::vector<ImpColumn>& columns) {
  // Entries point to columns by index, so they go together with the old columns. The new columns
  // must fit in tmpl.columns, as the copy has no bound of its own.
  tmpl.entries = {};
  tmpl.columns = {};
  tmpl.columnCount = static_cast<int>(columns.size());
  std::ranges::copy(columns, tmpl.columns.begin());
}

}  // namespace

bool ReadDbfSample(std::string_view file, ImpTmpl& tmpl) {
  std::optional<DbfHeader> header = ReadDbfHeader(file);
  if (!header) return false;
  for (int number = 1; ImpColumn & column : header->columns) {
    if (column.name.empty()) column.name = Format(kStrDbfFieldNumber, number);
    // Named columns are counted too, so an unnamed third column gets the number 3.
    ++number;
  }
  tmpl.dbfHeader = header->bytes;
  SetColumns(tmpl, header->columns);
  return true;
}

bool ReadDifSample(std::string_view file, ImpTmpl& tmpl) {
  const std::optional<DifHeader> header = ReadDifHeader(os::TextFileToUtf8(file));
  if (!header) return false;
  std::vector<ImpColumn> columns(std::min(header->columnCount, kMaxImpColumns));
  for (size_t at = 0; at < columns.size(); ++at) {
    // There may be fewer labels than columns: with two labels, the third column is named by its
    // number. Labels are cut after the conversion, so the limit applies to the converted text.
    columns[at].name = at < header->labels.size()
                           ? Left(os::Utf8ToAnsi(header->labels[at]).text, kMaxColumnName)
                           : Format(kStrDifFieldNumber, at + 1);
  }
  SetColumns(tmpl, columns);
  return true;
}

}  // namespace vantrell
