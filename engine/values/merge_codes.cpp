/*
 * Copies a template from front to back and puts values in place of its codes. An Expansion holds
 * the state of one run: the unread text, the result and whether a read has failed. Plain text is
 * copied up to a "(", where a code is tried; if none resolves, the "(" is copied as text and
 * scanning goes on behind it. Reaching the length limit ends the run with a shortened text, while
 * a failed read discards the text altogether.
 */
#include "engine/values/merge_codes.h"

#include "engine/items/link_sets.h"
#include "engine/items/obj_fields.h"
#include "engine/items/obj_order.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "engine/values/date_text.h"
#include "engine/values/scan.h"
#include "engine/values/time_of_day.h"
#include "platform/os/format.h"
#include "platform/os/text.h"

namespace vantrell {
namespace {

constexpr std::string_view kRtfStart = "{\\rtf";
constexpr std::string_view kFieldOpen = "(%";
constexpr std::string_view kFieldClose = "%)";
constexpr std::string_view kNameJoint = "%%";
constexpr std::string_view kDashOpen = "(-";
constexpr std::string_view kDashClose = "-)";

// The text before `end`, taken together with `end`.
std::optional<std::string_view> TakeUpTo(std::string_view& rest, std::string_view end) {
  const size_t at = rest.find(end);
  // `rest` is untouched when `end` is missing.
  if (at == rest.npos) return std::nullopt;
  const std::string_view taken = rest.substr(0, at);
  rest.remove_prefix(at + end.size());
  return taken;
}

std::string RtfText(std::string_view value) {
  std::string text;
  for (const char c : value) {
    // RTF reads these three as syntax, so "{" is written as "\{".
    if (c == '\\' || c == '{' || c == '}') text += '\\';
    // Written by its code, a letter beyond ASCII is the same however the file is encoded.
    const auto code = static_cast<uint8_t>(c);
    // The byte 0xE9, for example, becomes "\'e9".
    text += code > 0x7F ? Format("\\'%02x", code) : std::string(1, c);
  }
  // Comes last, because the loop above would double the backslash of "\par". RTF ignores bare line
  // breaks, so the paragraph mark is what shows.
  return ReplaceAll(text, "\r\n", "\r\n\\par ");
}

bool HasMergeValue(FldType type) {
  // A connection field gives no text of its own, whatever its type's properties; connected items
  // are reached by the longer code.
  return type != FldType::kConnection && HasProperty(type, kTypeImportable | kTypeInReports);
}

class Expansion {
 public:
  // The text is kept as a view and the options as a reference, so both must outlive the run.
  // Whether it is RTF is decided once, from the start of the whole template.
  Expansion(ObjRef source, std::string_view text, const MergeOptions& options)
      : source_(source), rest_(text), rtf_(StartsWithNoCase(text, kRtfStart)), options_(options) {}

  std::optional<MergedText> Run() {
    while (!rest_.empty() && !result_.cut && !failed_) {
      Append(scan::TakeWhile(rest_, [](char c) { return c != '('; }));
      if (const std::optional<std::string> value = TakeCode()) {
        // The caller's `escape` receives the value after RTF escaping. Values go straight to the
        // result and are not scanned, so a code inside a value is not expanded.
        const std::string text = rtf_ ? RtfText(*value) : *value;
        Append(options_.escape ? options_.escape(text, result_.text) : text);
      } else if (scan::Take(rest_, '(')) {
        Append("(");
      }
    }
    return failed_ ? std::nullopt : std::optional(result_);
  }

 private:
  void Append(std::string_view part) {
    // A part goes in whole or not at all. With a limit of 10 and 8 characters written, a part of 2
    // fits and one of 3 sets `cut`, which then also keeps out shorter parts.
    result_.cut |= result_.text.size() + part.size() > options_.maxLength;
    if (!result_.cut) result_.text += part;
  }

  // The value of the code that comes next. When there is none, nothing is taken.
  std::optional<std::string> TakeCode() {
    // The code is parsed on a copy, and `rest_` moves only on success; the helpers may therefore
    // give up halfway.
    std::string_view code = rest_;
    std::optional<std::string> value;
    if (scan::Take(code, kFieldOpen)) {
      value = TakeFieldCode(code);
    } else if (scan::Take(code, kDashOpen)) {
      value = TakeDashCode(code);
    }
    if (value) rest_ = code;
    return value;
  }

  std::optional<std::string> TakeDashCode(std::string_view& code) const {
    const std::optional<std::string_view> word = TakeUpTo(code, kDashClose);
    if (!word) return std::nullopt;
    // The constant is searched for the word, not the reverse, so abbreviations work in either
    // case: "(-d-)" is the date and "(-cat-)" the category.
    if (StartsWithNoCase("Date", *word)) return FormatLongDate(Today, false);
    if (StartsWithNoCase("Time", *word)) return FormatTime(GetNowMinutes());
    if (StartsWithNoCase("Category", *word)) return GetClassEntry(source_.category).name;
    return std::nullopt;
  }

  std::optional<std::string> TakeFieldCode(std::string_view& code) {
    const std::string_view name = scan::TakeWhile(code, [](char c) { return c != '%'; });
    if (scan::Take(code, kNameJoint)) return TakeConnectionCode(name, code);
    if (!scan::Take(code, kFieldClose)) return std::nullopt;
    const FldNum field = FindFldByName(source_.category, name);
    // With an item, an unknown name leaves the code in the text. Without one, the code vanishes,
    // as known fields do.
    if (field == kNone && source_.item != kNone) return std::nullopt;
    return ValueOf(source_, field);
  }

  std::optional<std::string> TakeConnectionCode(std::string_view name, std::string_view& code) {
    const std::optional<std::string_view> targetName = TakeUpTo(code, kNameJoint);
    const std::optional<std::string_view> fieldName = TakeUpTo(code, kFieldClose);
    if (!targetName || !fieldName) return std::nullopt;
    // Answered before the names are looked up, so even an unknown connection gives an empty text
    // here.
    if (source_.item == kNone) return "";
    const ClassNum target = FindClassByName(*targetName);
    const LinkNum end = target == kNone ? kNone : FindLink(name, source_.category, target);
    if (end == kNone) return std::nullopt;
    const std::optional<ObjSet> connected = ReadQualBlock(end, source_.item);
    // After a failed read the work goes on with an empty set, but Run() then returns nothing.
    failed_ |= !connected;
    const ObjNum first = GetFirstObj(target, connected.value_or(ObjSet()));
    // An unknown field of the connected category gives an empty text, unlike an unknown field of
    // the item itself.
    return ValueOf({target, first}, FindFldByName(target, *fieldName));
  }

  std::string ValueOf(ObjRef ref, FldNum field) {
    if (ref.item == kNone || field == kNone) return {};
    const FldType type = GetFldDesc(ref.category, field).type;
    if (!HasMergeValue(type)) return {};
    const std::optional<std::string> text = GetObjFldPlainText(ref.category, ref.item, field);
    // One unreadable value fails the whole expansion, so no letter appears with a silent gap.
    failed_ |= !text;
    if (!text) return {};
    if (type == FldType::kTelephone) return TrimSpace(*text);  // Not the template's empty groups.
    return type == FldType::kName && options_.turnNames ? TurnName(*text) : *text;
  }

  const ObjRef source_;
  std::string_view rest_;
  const bool rtf_;
  const MergeOptions& options_;
  MergedText result_;
  bool failed_ = false;
};

}  // namespace

std::optional<MergedText> ExpandMergeCodes(ClassNum category, ObjNum item, std::string_view text,
                                           const MergeOptions& options) {
  // The category matters only when there is an item to read.
  if (item != kNone && !ClassExists(category)) return std::nullopt;
  return Expansion({category, item}, text, options).Run();
}

std::string TurnName(std::string_view name) {
  // Splits at the first comma: "Smith, John, Jr." becomes "John, Jr. Smith".
  const std::optional<std::string_view> last = TakeUpTo(name, ",");
  if (!last) return std::string(name);
  scan::SkipSpace(name);
  return Format("%s %s", name, *last);
}

}  // namespace vantrell
