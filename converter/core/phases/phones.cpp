// The preferences, and the telephone numbers and dates in the item records.
#include "converter/core/phases/phases.h"
#include "converter/core/pred/items.h"
#include "engine/schema/fields.h"
#include "engine/settings/prefs.h"
#include "engine/values/phone_mask.h"
#include "platform/os/text.h"

namespace vantrell::converter {
namespace {

constexpr char kMaskDigit = '#';
constexpr size_t kLocalNumberLength = 7;
constexpr size_t kFullNumberLength = 10;
constexpr uint16_t kNewOptions = 0x0C20;  // View-bar labels, status bar and command bar.
constexpr uint16_t kConvertedPhoneFlag = 0x0020;

// Fills the mask from the right. A text that the mask cannot hold stays as it is.
std::string FormatByMask(std::string mask, std::string_view text) {
  if (text.empty() || std::ssize(text) > std::ranges::count(mask, kMaskDigit)) {
    return std::string(text);
  }
  auto next = text.rbegin();
  for (auto place = mask.rbegin(); place != mask.rend(); ++place) {
    if (*place == kMaskDigit) *place = next == text.rend() ? ' ' : *next++;
  }
  return mask;
}

// Vantrell shows a country or area code only where the template has a place for it, so a number
// keeps its brackets only where the new template has them too.
std::string FitGroupsToTemplate(std::string number, std::string_view phoneTemplate) {
  for (const std::string_view marks : {"()", "[]"}) {
    if (phoneTemplate.find(marks.front()) != phoneTemplate.npos) continue;
    std::erase_if(number, [&](char c) { return marks.find(c) != marks.npos; });
  }
  return number;
}

class PhoneDatePass {
 public:
  // The mask is how the old program laid numbers out, the template how Vantrell will.
  PhoneDatePass(std::string mask, std::string phoneTemplate)
      : mask_(std::move(mask)), template_(std::move(phoneTemplate)) {}

  // Whether the last category with a date or a telephone had only numbers of 7 or 10 digits.
  bool usualNumbers() const { return usualNumbers_; }

  bool ConvClassPhoneDates(Conversion& conv, ClassNum category, const PredClassRec& old,
                           MidClassRec& record) {
    if (!WidenFields(record)) return true;
    usualNumbers_ = true;
    const std::string name = DtlFileName(category);
    if (record.itemNames.empty() || !conv.Has(name)) return true;
    const std::optional<Bytes> file = conv.Read(name);
    if (!file) return false;

    const std::vector<StoredFld> layout = old.StoredFlds();
    const size_t oldLength = old.header.recordLength;
    Bytes records;
    RecordWriter writer(records);
    for (size_t item = 0; item < record.itemNames.size(); ++item) {
      if (!IsLive(record.itemNames[item])) {
        writer.Reserved(record.entry.recordLength);
        continue;
      }
      const size_t at = kDataHeaderSize + item * oldLength;
      if (at + oldLength > file->size()) return conv.Fail(kStrCannotRead, name);
      for (const StoredFld& stored : layout) {
        writer.Byte(stored.field);
        ConvValue(writer, old.fields[stored.field].type,
                  ByteView(*file).subspan(at + stored.offset + 1, stored.valueSize));
      }
    }
    return conv.Rewrite(name, records);
  }

 private:
  // False when the category has neither kind of field.
  static bool WidenFields(ClassRec& record) {
    bool found = false;
    for (FldDesc& desc : std::span(record.fields).subspan(kFirstUserFld)) {
      if (desc.Is(FldType::kDate)) {
        desc.maxLength = kMaxShortText;
        found = true;
      } else if (desc.Is(FldType::kTelephone)) {
        record.entry.recordLength += kMaxTelephone - desc.maxLength;
        desc.maxLength = kMaxTelephone;
        desc.flags |= kConvertedPhoneFlag;
        found = true;
      }
    }
    return found;
  }

  void ConvValue(RecordWriter& writer, FldType type, ByteView value) {
    if (type == FldType::kDate) {
      const int day = GetWord(value, 0);
      writer.Word(day == kNoDate ? kNoDate : day + kPredDayOffset);
    } else if (type == FldType::kTelephone) {
      const std::string_view text = TextBeforeZero(value);
      usualNumbers_ &= text.size() <= kLocalNumberLength || text.size() == kFullNumberLength;
      const std::string number = StripPhoneNumber(FormatByMask(mask_, text));
      writer.Text(FitGroupsToTemplate(number, template_), kMaxTelephone + 1);
    } else {
      writer.Raw(value);
    }
  }

  std::string mask_;
  std::string template_;
  bool usualNumbers_ = false;
};

PredBootRec RenewPrefs(PredBootRec prefs) {
  prefs.options |= kNewOptions;
  --prefs.port;
  if (prefs.phoneMask == kStrUsualPhoneMask.text) {
    prefs.phoneMask = kStrUsualPhoneTemplate.str();
  } else {
    const size_t length = prefs.phoneMask.empty() ? kMaxPhoneTemplate : prefs.phoneMask.size();
    prefs.phoneMask = Left(kStrPlainPhoneTemplate, length);
  }
  return prefs;
}

// The old record, with what it holds in places that Vantrell ignores, and the dialing settings.
bool WritePrefRec(Conversion& conv, PredBootRec prefs, bool hasAreaCodes) {
  prefs.yearWindow = kDefaultYearWindow;
  Bytes bytes = EncodeRecord(prefs);
  RecordWriter writer(bytes);
  writer.Word(hasAreaCodes ? PhoneStart::kAreaCode : PhoneStart::kBaseFormat);
  writer.Reserved(2 * (kMaxLocalCode + 1));
  writer.Text(hasAreaCodes ? kStrDefaultLongDistancePrefix.text : "", kMaxDialPrefix + 1);
  bytes.resize(PrefRec::kStoredSize);
  return conv.Rewrite(kPrefsFile, bytes);
}

}  // namespace

bool ConvPrefsAndPhones(Conversion& conv, ConvData& data) {
  const std::optional<Bytes> file = conv.Read(kPrefsFile);
  if (!file) return false;
  const std::optional<PredBootRec> old = DecodeBootFile(*file);
  data.prefs = old ? RenewPrefs(*old) : PredBootRec{.phoneMask = kStrPlainPhoneTemplate.str()};

  PhoneDatePass pass(old ? old->phoneMask : kStrUsualPhoneMask.str(), data.prefs.phoneMask);
  for (const ClassNum category : data.pred.LiveClasses()) {
    if (!conv.Pump() || !pass.ConvClassPhoneDates(conv, category, data.pred.Class(category),
                                                  data.classes[category])) {
      return false;
    }
  }
  const bool usualMask = old && old->phoneMask == kStrUsualPhoneMask.text;
  return WritePrefRec(conv, data.prefs, usualMask && pass.usualNumbers());
}

}  // namespace vantrell::converter
