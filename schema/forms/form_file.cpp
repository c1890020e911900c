/*
 * Reads and writes a category's form file in parts, each found by its offset. Reads and partial
 * writes open the file through OpenLytFile(), which turns down merged categories and first creates
 * a missing file, so even a read can write to disk. The functions that change headers end in
 * UpdAutoSelectFlag(), which reads all headers back and adjusts the category's flag. No headers or
 * bodies are kept in memory between calls.
 */
#include "schema/forms/form_file.h"

#include "engine/audit.h"
#include "engine/files/data_file.h"
#include "engine/schema/class_table.h"
#include "platform/os/text.h"
#include "resources/strings/forms.h"
#include "schema/forms/auto_layout.h"

namespace vantrell {
namespace {

bool IsFormNum(FormNum form) {
  return form >= 0 && form < kMaxForms;
}

bool CanHaveForms(ClassNum category) {
  if (!IsMergedClass(category)) return ClassExists(category);
  WriteAuditMsg(kStrAuditMergedFormFile);
  return false;
}

Path LytFilePath(ClassNum category) {
  return DataFilePath(LytFileName(category));
}

std::optional<os::File> OpenLytFile(ClassNum category, DataMode mode) {
  if (!CanHaveForms(category)) return std::nullopt;
  const Path path = LytFilePath(category);
  // A file with nothing after the data header counts as new too. CreateClassForms() comes back
  // here through UpdAutoSelectFlag(), but by then the replaced file holds ten headers, so the
  // recursion ends.
  const bool isNew = !os::Exists(path) || os::FileSize(path) == kDataHeaderSize;
  if (isNew && !CreateClassForms(category, GetClassFlds(category))) return std::nullopt;
  return OpenDataFileAt(path, mode);
}

std::optional<FormHeaders> ReadHeaders(const os::File& file) {
  Bytes bytes(kMaxForms * LytHdr::kStoredSize);
  if (!file.ReadAt(FormHeaderOffset(0), bytes)) return std::nullopt;
  FormHeaders headers;
  for (FormNum form = 0; form < kMaxForms; ++form) {
    const ByteView stored = ByteView(bytes).subspan(form * LytHdr::kStoredSize);
    if (stored.front() == 0) continue;  // The rest of a free slot is stale.
    const std::optional<LytHdr> header = DecodeRecord<LytHdr>(stored);
    // One header in use that cannot be decoded fails the whole read, not just its slot.
    if (!header) return std::nullopt;
    headers[form] = *header;
  }
  return headers;
}

std::optional<LytBody> ReadBody(const os::File& file, FormNum form) {
  Bytes bytes(LytBody::kStoredSize);
  return file.ReadAt(FormBodyOffset(form), bytes) ? DecodeRecord<LytBody>(bytes) : std::nullopt;
}

bool UpdAutoSelectFlag(ClassNum category) {
  const std::optional<FormHeaders> headers = ReadFormHeaders(category);
  if (!headers) return false;
  const bool filtered = std::ranges::any_of(*headers, &LytHdr::HasFilter);
  // The category's record is written only when its flag differs from what the filters say.
  return filtered == GetClassSpec(category).Has(kSpecAutoSelect) ||
         SetClassSpecFlag(category, kSpecAutoSelect, filtered);
}

bool WriteAt(ClassNum category, uint64_t offset, ByteView bytes) {
  std::optional<os::File> file = OpenLytFile(category, DataMode::kUpdate);
  return file && file->WriteAt(offset, bytes);
}

}  // namespace

std::optional<FormHeaders> ReadFormHeaders(ClassNum category) {
  const std::optional<os::File> file = OpenLytFile(category, DataMode::kRead);
  return file ? ReadHeaders(*file) : std::nullopt;
}

std::optional<LytHdr> ReadFormHeader(ClassNum category, FormNum form) {
  const std::optional<FormHeaders> headers = ReadFormHeaders(category);
  if (!headers || !IsFormNum(form) || !(*headers)[form].InUse()) return std::nullopt;
  return (*headers)[form];
}

std::optional<DetailForm> ReadForm(ClassNum category, FormNum form) {
  // A reserved slot gets past this check as well, for ReadFormHeader() asks only for a name.
  const std::optional<LytHdr> header = ReadFormHeader(category, form);
  if (!header) return std::nullopt;
  const std::optional<os::File> file = OpenLytFile(category, DataMode::kRead);
  const std::optional<LytBody> body = file ? ReadBody(*file, form) : std::nullopt;
  if (!body) return std::nullopt;
  return DetailForm{*header, *body};
}

std::optional<FormSlots> ReadForms(ClassNum category) {
  const std::optional<os::File> file = OpenLytFile(category, DataMode::kRead);
  const std::optional<FormHeaders> headers = file ? ReadHeaders(*file) : std::nullopt;
  if (!headers) return std::nullopt;
  FormSlots forms;
  for (FormNum form = 0; form < kMaxForms; ++form) {
    // Free and reserved slots stay empty in the result, so that an index is still the slot number.
    if (!(*headers)[form].IsDefined()) continue;
    const std::optional<LytBody> body = ReadBody(*file, form);
    if (!body) return std::nullopt;
    forms[form] = {(*headers)[form], *body};
  }
  return forms;
}

bool WriteFormHeader(ClassNum category, FormNum form, const LytHdr& header) {
  // The range check protects the bodies: the header offset for slot 10 is where the first body
  // starts.
  return IsFormNum(form) && WriteAt(category, FormHeaderOffset(form), EncodeRecord(header)) &&
         UpdAutoSelectFlag(category);
}

bool WriteFormHeaders(ClassNum category, const FormHeaders& headers) {
  Bytes bytes;
  for (const LytHdr& header : headers)
    std::ranges::copy(EncodeRecord(header), back_inserter(bytes));
  return WriteAt(category, FormHeaderOffset(0), bytes) && UpdAutoSelectFlag(category);
}

// The body goes first, so that a new form never has a name without one.
bool WriteForm(ClassNum category, FormNum form, const DetailForm& contents) {
  return IsFormNum(form) && WriteAt(category, FormBodyOffset(form), EncodeRecord(contents.body)) &&
         WriteFormHeader(category, form, contents.header);
}

bool ReplaceForms(ClassNum category, std::span<const DetailForm> forms) {
  // This is the one writer that does not go through OpenLytFile(), so it has to ask CanHaveForms()
  // itself. A form's index in the span becomes its slot.
  return CanHaveForms(category) &&
         os::ReplaceFile(LytFilePath(category), EncodeFormFile(kDataFileHeader, forms)) &&
         UpdAutoSelectFlag(category);
}

bool DeleteForm(ClassNum category, FormNum form) {
  // The name comes first in a header, so a single zero byte there frees the slot. The rest of the
  // header and the body stay until the slot is written again. The hook runs only once the byte is
  // on disk, so a failed write leaves the form's users alone.
  if (!IsFormNum(form) || !WriteAt(category, FormHeaderOffset(form), Bytes{0})) return false;
  formHooks.formDeleted(category, form);
  return UpdAutoSelectFlag(category);
}

std::optional<FormNum> AllocFormSlot(ClassNum category) {
  const std::optional<FormHeaders> headers = ReadFormHeaders(category);
  if (!headers) return std::nullopt;
  // Without a free slot the search ends at the array's end, which makes the distance kMaxForms.
  const FormNum form = std::ranges::find(*headers, false, &LytHdr::InUse) - headers->begin();
  if (form == kMaxForms) return kNone;
  // The reserved name makes InUse() true and IsDefined() false: a later call passes over the slot,
  // and it is not yet offered as a form.
  const LytHdr reserved{.name = std::string(LytHdr::kReservedName)};
  if (!WriteFormHeader(category, form, reserved)) return std::nullopt;
  return form;
}

FormNum FindFormByName(ClassNum category, std::string_view name) {
  // Unreadable headers skip the loop and give kNone, the same answer as for an unknown name.
  const std::optional<FormHeaders> headers = ReadFormHeaders(category);
  for (FormNum form = 0; headers && form < kMaxForms; ++form) {
    if ((*headers)[form].InUse() && EqualsNoCase((*headers)[form].name, name)) return form;
  }
  return kNone;
}

bool CreateClassForms(ClassNum category, const FldTable& fields) {
  DetailForm form = InitFormLayout(category, fields, GetDefaultFontIdx(), screenFormMetrics);
  // The layout comes without a name, and EncodeFormFile() leaves out nameless forms, so the name
  // must be set before writing.
  form.header.name = kStrInitialFormName;
  form.header.description = kStrInitialFormDescription;
  return ReplaceForms(category, {&form, 1});
}

}  // namespace vantrell
