// Gives the input to the reader of every import format, and as a sample file to a template.
#include <cstdlib>

#include "exchange/impexp/formats/dbf.h"
#include "exchange/impexp/formats/delimited.h"
#include "exchange/impexp/formats/dif.h"
#include "exchange/impexp/formats/fixed.h"
#include "exchange/impexp/samples.h"
#include "fuzz/fresh_input.h"
#include "platform/os/code_page.h"

namespace vantrell {
namespace {

// Every row must be whole and must use up some of the input.
void ReadAll(RowReader&& reader, size_t columnCount) {
  RawRow row;
  for (size_t left = reader.BytesLeft(); reader.Next(row) == RowReader::Status::kRow;
       left = reader.BytesLeft()) {
    if (row.size() != columnCount || reader.BytesLeft() >= left) std::abort();
  }
}

void ReadAsEveryFormat(std::string_view file) {
  const std::string text = os::TextFileToUtf8(file);
  const ImpColumn positions[] = {{.start = 4, .end = 9}, {}, {.start = 1, .end = 1}};
  ReadAll(DelimitedReader(text, ',', 3), 3);
  ReadAll(FixedReader(text, positions), std::size(positions));
  if (const auto dbf = ReadDbfHeader(file)) ReadAll(DbfReader(file, *dbf), dbf->columns.size());
  if (const auto dif = ReadDifHeader(text)) ReadAll(DifReader(text, *dif), dif->columnCount);

  ImpTmpl tmpl;
  const bool isSample = ReadDbfSample(file, tmpl) || ReadDifSample(file, tmpl);
  if (isSample && !DecodeRecord<ImpTmpl>(EncodeRecord(tmpl))) std::abort();
}

}  // namespace
}  // namespace vantrell

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vantrell::StartFresh();
  vantrell::ReadAsEveryFormat(vantrell::AsText({data, size}));
  return 0;
}
