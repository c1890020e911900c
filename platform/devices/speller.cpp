/*
 * Finds a Hunspell dictionary among the host's data folders and passes words to the engine in the
 * encoding which that dictionary uses. The constructor settles the encoding once, and Add(),
 * Knows() and Suggest() all go through Encode() on the way in. Only Suggest() has text to bring
 * back, so it alone converts the other way. These three use the engine without a check, which is
 * why the status has to be asked first.
 */
#include "platform/devices/speller.h"

#include <QLocale>
#include <QStandardPaths>
#include <hunspell.hxx>

#include "platform/os/code_page.h"
#include "platform/os/file.h"

namespace vantrell::dev {
namespace {

constexpr char kFallbackDictionary[] = "en_US.dic";

std::optional<Path> Locate(const std::string& name) {
  const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                               QString::fromStdString("hunspell/" + name));
  return found.isEmpty() ? std::nullopt : std::optional<Path>(found.toStdString());
}

bool CanRead(const Path& file) {
  return os::File::Open(file, os::OpenMode::kRead).has_value();
}

// These have their letters where our own set has them.
bool IsLatinOne(std::string_view encoding) {
  return encoding == "ISO8859-1" || encoding == "ISO8859-15";
}

}  // namespace

std::string DictionaryName() {
  const QLocale locale = QLocale::system();
  // The C locale names no language; any other gives a name such as "de_DE.dic".
  if (locale.language() == QLocale::C) return kFallbackDictionary;
  return locale.name().toStdString() + ".dic";
}

std::optional<Path> FindDictionary() {
  const std::optional<Path> own = Locate(DictionaryName());
  return own ? own : Locate(kFallbackDictionary);
}

Speller::Speller(const Path& dictionary) {
  // The engine does not tell of files that it cannot read; it would find every word wrong.
  const Path affixes = Path(dictionary).replace_extension(".aff");
  // Leaving here keeps the engine null and the status at its initial kOpenFailed.
  if (!CanRead(dictionary) || !CanRead(affixes)) return;
  engine_ = std::make_unique<Hunspell>(affixes.c_str(), dictionary.c_str());
  const std::string& encoding = engine_->get_dict_encoding();
  isUtf8_ = encoding == "UTF-8";
  // With another encoding the engine exists, but Encode() has no conversion for it, so the status
  // forbids its use.
  status_ = isUtf8_ || IsLatinOne(encoding) ? Status::kReady : Status::kBadDictionary;
}

Speller::~Speller() = default;

void Speller::Add(std::string_view word) {
  engine_->add(Encode(word));
}

bool Speller::Knows(std::string_view word) const {
  return engine_->spell(Encode(word));
}

std::vector<std::string> Speller::Suggest(std::string_view word) const {
  std::vector<std::string> suggestions;
  for (const std::string& found : engine_->suggest(Encode(word))) {
    const os::Converted text = isUtf8_ ? os::Utf8ToAnsi(found) : os::Converted{found};
    // A suggestion with a character outside our set would hold a "?" and be no word to offer, so
    // it is left out.
    if (text.exact) suggestions.push_back(text.text);
  }
  return suggestions;
}

std::string Speller::Encode(std::string_view word) const {
  return isUtf8_ ? os::AnsiToUtf8(word) : std::string(word);
}

}  // namespace vantrell::dev
