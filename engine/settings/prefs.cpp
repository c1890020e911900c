/*
 * Loads, repairs and stores the one preferences record, which the rest of the program shares as
 * Prefs. The Layout() functions give the stored order once for both directions: each value is
 * passed to io, which either takes it or replaces it. ReadPrefs() falls back to defaults and the
 * port settings of win.ini, resets values out of range and saves if that changed the record.
 * SavePrefs() encodes Prefs and replaces the whole file.
 */
#include "engine/settings/prefs.h"

#include <initializer_list>

#include "engine/files/record_file.h"
#include "engine/hooks.h"
#include "engine/settings/run_state.h"
#include "engine/values/date.h"
#include "platform/os/profile.h"
#include "platform/os/text.h"
#include "resources/messages/common.h"

namespace vantrell {
namespace {

struct Flag {
  bool& value;
  uint8_t bit;
};

// Works in both directions: the flags are packed, io writes the byte or puts the stored one in its
// place, and the flags are set from the result. After writing they come out unchanged. Bits that
// no flag names are written as zero.
void FlagByte(auto& io, std::initializer_list<Flag> flags) {
  uint8_t byte = 0;
  for (const Flag& flag : flags) byte |= flag.value ? flag.bit : 0;
  io.Byte(byte);
  for (const Flag& flag : flags) flag.value = (byte & flag.bit) != 0;
}

// Bits 0-2 hold the start, 3-4 toll dialing, 5-6 the area-code rule and 7-9 the toll rule.
void PhoneOptions(auto& io, PhonePrefs& phone) {
  // The area-code start with toll dialing and the area code included, for listed exchanges, gives
  // 1 + 8 + 32 = 41.
  uint16_t word = static_cast<int>(phone.start) | phone.tollDialing << 3 |
                  phone.tollIncludesAreaCode << 5 | !phone.tollWhenListed << 7;
  io.Word(word);
  // Three bits can hold up to 7, so numbers past the last enumerator are brought down to it.
  phone.start = std::min(static_cast<PhoneStart>(word & 7), PhoneStart::kFirstPosition);
  // The fields are wider than the flags need, so every stored number must map to one: any nonzero
  // toll dialing is on, the area code is included only for 1, and the toll rule means "listed"
  // only for 0.
  phone.tollDialing = (word >> 3 & 3) != 0;
  phone.tollIncludesAreaCode = (word >> 5 & 3) == 1;
  phone.tollWhenListed = (word >> 7 & 7) == 0;
}

// From a port's entry in win.ini, such as "9600,n,8,1".
ModemPrefs DefaultModem() {
  ModemPrefs modem;
  std::vector<std::string> parts = Split(os::WinIni(kStrSectionPorts).Text(kStrPortNames[0]), ',');
  // Parts that the entry lacks become empty and leave the defaults alone, and the indexing below
  // stays in range.
  parts.resize(4);
  for (std::string& part : parts) part = AnsiLower(TrimSpace(part));
  if (!parts[0].empty()) modem.baud = LeadingInt(parts[0]);
  if (parts[1].starts_with('o')) modem.parity = Parity::kOdd;
  if (parts[1].starts_with('e')) modem.parity = Parity::kEven;
  if (!parts[2].empty()) modem.dataBits = LeadingInt(parts[2]);
  if (parts[3] == "1.5") modem.stopBits = StopBits::kOneAndAHalf;
  if (parts[3] == "2") modem.stopBits = StopBits::kTwo;
  return modem;
}

// One damaged value must not cost the user all the others.
void ResetWildValues(PrefRec& prefs) {
  const PrefRec defaults;
  if (prefs.yearWindow < kFirstYear) prefs.yearWindow = defaults.yearWindow;
  if (prefs.firstWeekday < 0 || prefs.firstWeekday >= kDaysPerWeek) prefs.firstWeekday = 0;
  if (!IsClassNum(prefs.phoneLogCategory)) prefs.phoneLogCategory = kNone;
  if (!IsClassNum(prefs.letterLogCategory)) prefs.letterLogCategory = kNone;
  ModemPrefs& modem = prefs.modem;
  if (modem.port >= kModemPorts) modem.port = kNone;
  // A stored byte can hold a number past the last enumerator, so each is compared with the last
  // one.
  if (modem.stopBits > StopBits::kTwo) modem.stopBits = defaults.modem.stopBits;
  if (modem.parity > Parity::kEven) modem.parity = defaults.modem.parity;
  if (modem.speaker > Speaker::kOffWhileDialing) modem.speaker = defaults.modem.speaker;
}

}  // namespace

void Layout(auto& io, ModemPrefs& modem) {
  io.UnsignedWord(modem.baud);
  io.Byte(modem.pulse);
  io.Byte(modem.dataBits);
  io.Byte(modem.stopBits);
  io.Byte(modem.parity);
  io.ByteOrNone(modem.port);
  io.Word(modem.timeoutSeconds);
  io.Text(modem.accessCode, kMaxDialPrefix + 1);
  io.Byte(modem.speaker);
}

// The order and widths are the file format. With a byte as one, a word as two and texts at full
// width, the fields add up to kStoredSize: 253, of which the modem takes 23. A change here must
// keep that sum and the place of each field.
void Layout(auto& io, PrefRec& prefs) {
  FlagByte(io, {{prefs.continuousEntry, 0x01},
                {prefs.autoMinimize, 0x10},
                {prefs.viewBarLabels, 0x20},
                {prefs.enterActsAsTab, 0x80}});
  FlagByte(io, {{prefs.showViewBar, 0x01},
                {prefs.turnNames, 0x02},
                {prefs.showStatusBar, 0x04},
                {prefs.showCommandBar, 0x08}});
  io.Word(prefs.yearWindow);
  io.Word(prefs.phoneLogCategory);
  io.Reserved(2);
  io.Word(prefs.letterLogCategory);
  io.Reserved(2);
  io.FixedWord(30);
  io.Word(prefs.autoMinimizeMinutes);
  io.Text(prefs.phone.mask, kMaxPhoneTemplate + 1);
  Layout(io, prefs.modem);
  io.FixedWord(1);
  io.Reserved(30);
  io.Word(prefs.firstWeekday);
  io.Word(prefs.confirmDeletes);
  io.FixedWord(540);
  PhoneOptions(io, prefs.phone);
  io.Text(prefs.phone.areaCode, kMaxLocalCode + 1);
  io.Text(prefs.phone.countryCode, kMaxLocalCode + 1);
  io.Text(prefs.phone.longDistancePrefix, kMaxDialPrefix + 1);
  io.Text(prefs.phone.internationalPrefix, kMaxDialPrefix + 1);
}

void ReadPrefs() {
  const auto file = RecordFile<PrefRec>::Open(kPrefsFile, DataMode::kRead);
  const std::optional<PrefRec> stored = file ? file->Read(0) : std::nullopt;
  Prefs = stored ? *stored : PrefRec{.modem = DefaultModem()};
  ResetWildValues(Prefs);

  // A whole file that cannot be read just now is not overwritten.
  const uint64_t size = os::FileSize(DataFilePath(kPrefsFile)).value_or(0);
  // A record that was read is saved only if a value was reset. Without one, the defaults are saved
  // only over a file that is missing, counted as size 0, or too short for the header and one
  // record.
  if (stored ? Prefs != *stored : size < kDataHeaderSize + PrefRec::kStoredSize) SavePrefs(false);
}

bool SavePrefs(bool report) {
  // Having no database to save into counts as success, so callers report nothing.
  if (NoDatabase) return true;
  const std::string contents = std::string(kDataFileHeader).append(AsText(EncodeRecord(Prefs)));
  const bool saved =
      !DataDir.empty() && os::ReplaceFile(DataFilePath(kPrefsFile), AsBytes(contents));
  if (!saved && report) engineHooks.showMessage(kMsgPrefsNotSaved, {});
  return saved;
}

}  // namespace vantrell
