// The dial command, dialing through a pseudo-terminal, and the preferences of both.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "detail/dialing/dial_command.h"
#include "platform/os/profile.h"
#include "resources/dialogs/dialing.h"
#include "shell/programs.h"
#include "tests/detail/item_test.h"
#include "views/window/open_view.h"

namespace vantrell {
namespace {

using testing::ElementsAre;

class DialCommandTest : public DatabaseTest {
 protected:
  DialCommandTest() {
    Prefs.phone = {.mask = "?[??](?\?\?)?\?\?-????", .areaCode = "212", .countryCode = "1"};
    Prefs.phone.internationalPrefix = "011";
    Prefs.modem = {.accessCode = "9,"};
  }

  // The command and what is shown, or the number of the fault.
  std::string Dial(const std::string& number) const {
    const DialCommand dial = MakeDialCommand(number, exchanges);
    return dial.fault ? std::to_string(dial.fault->number) : dial.command + dial.shown;
  }

  ExchangeSet exchanges;
};

TEST_F(DialCommandTest, FollowsTheCountryAndAreaRules) {
  // The expected text is the command up to its \r, then what is shown. The own country and area,
  // or blank ones, are left out; others bring their prefix, so [44](20) dials 011, 44, 20. Letters
  // become digits, call giving 2255, but q and z are dropped. After @ the number goes out without
  // prefixes or access code and keeps its letters, while control characters still fall out, so
  // that it stays one command. Up to 32 digits are dialed, though the mask shows only seven.
  const std::pair<std::string, std::string> cases[] = {
      {" [ 1](212)555-1212", "ATM2DT9,5551212\r9, 555-1212"},
      {" [  ](   )555-call", "ATM2DT9,5552255\r9, 555-2255"},
      {"[1](617)5551212", "ATM2DT9,16175551212\r9,1 (617)555-1212"},
      {"[44](20)5551212", "ATM2DT9,01144205551212\r9,011 [44](20)555-1212"},
      {"q555z", "ATM2DT9,555\r9, 555"},
      {"@(617)555W212", "ATM2DT617555W212\r(617)555-W212"},
      {"@1\r\nATZ\t", "ATM2DT1ATZ\r1-ATZ"},
      {"(212)", "580"},
      {std::string(32, '5'), "ATM2DT9," + std::string(32, '5') + "\r9, 555-5555"},
      {std::string(33, '5'), "314"},
  };
  for (const auto& [number, expected] : cases) EXPECT_EQ(Dial(number), expected);
}

TEST_F(DialCommandTest, FollowsTheTollRule) {
  // Replaces all modem settings, the access code too, so no "9," appears here. Pulse gives DP for
  // DT, and the silent speaker M0.
  Prefs.modem = {.pulse = true, .speaker = Speaker::kOff};
  Prefs.phone.tollDialing = true;
  // No exchange is listed yet, so a local number cannot be judged and gives 313. A call to another
  // area does not need the list.
  EXPECT_EQ(Dial("5551212"), "313");
  EXPECT_EQ(Dial("(617)5551212"), "ATM0DP16175551212\r1 (617)555-1212");
  // Listed exchanges are toll calls at first: 555 gets the prefix 1, and 556 does not.
  exchanges.set(555);
  EXPECT_EQ(Dial("(212)5551212"), "ATM0DP15551212\r1 555-1212");
  EXPECT_EQ(Dial("5561212"), "ATM0DP5561212\r556-1212");
  // Turns the list round: now 555 is local and the unlisted 556 is a toll call, dialed with its
  // own area code as well.
  Prefs.phone.tollWhenListed = false;
  Prefs.phone.tollIncludesAreaCode = true;
  EXPECT_EQ(Dial("5551212"), "ATM0DP5551212\r555-1212");
  EXPECT_EQ(Dial("5561212"), "ATM0DP12125561212\r1 (212)556-1212");
}

// Stands at the far end of COM1.
class FakeModem {
 public:
  // Opens a pseudo-terminal and enters its other side as COM1 in the profile, so that the program
  // opens it like a serial port. It has to be unlocked before that.
  FakeModem() : line_(::posix_openpt(O_RDWR | O_NOCTTY)) {
    EXPECT_EQ(::unlockpt(line_), 0);
    os::WinIni("serial").SetText("COM1", ::ptsname(line_));
  }
  FakeModem(const FakeModem&) = delete;
  ~FakeModem() { Unplug(); }

  // Gives the text up to \r, without it. When no byte comes for five seconds it gives what it has,
  // so a silent program fails the comparison and does not hang the test.
  std::string NextCommand() const {
    std::string command;
    pollfd waiting{line_, POLLIN, 0};
    char c = 0;
    while (::poll(&waiting, 1, 5000) == 1 && ::read(line_, &c, 1) == 1 && c != '\r') command += c;
    return command;
  }

  // Leaves -1 behind, so that the destructor, coming after an explicit call, cannot close a
  // descriptor that has since been given to something else.
  void Unplug() { ::close(std::exchange(line_, -1)); }

 private:
  int line_;
};

// The three people differ in their telephone numbers: Ann has two and must choose, Bob has one
// that is dialed at once, and Cy has none.
class DialingTest : public ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    people = BuildClass("People", {{"Home", FldType::kTelephone}, {"Work", FldType::kTelephone}});
    BuildObj(people, "Ann", {{"Home", "5550100"}, {"Work", "(617)5550199"}});
    BuildObj(people, "Bob", {{"Work", "5550123"}});
    BuildObj(people, "Cy");
  }

  // The scripts answer the dialogs in the order in which they open.
  void Dial(auto... scripts) { user.Menu("Tools", "Dial Phone...", scripts...); }
  void Prefer(const std::string& what, const Script& script) {
    user.Menu("Tools", "Preferences > " + what + "...", script);
  }

  ClassNum people = kNone;
};

TEST_F(DialingTest, DialsTheChosenNumberHangsUpAndLogsTheCall) {
  const FakeModem modem;
  const ClassNum calls = Prefs.phoneLogCategory = BuildClass("Calls");
  BuildLink(calls, "To", people, "Called");
  Open(people, "Ann");
  Dial([](UserDialog dlg) { dlg.DoubleClick(res::select_phone::kFields, "Work"); },
       [&](UserDialog dlg) {
         // Read while the dialog is still open, as the next command comes only when it closes.
         EXPECT_EQ(modem.NextCommand(), "ATM2DT16175550199");
         EXPECT_EQ(dlg.Text(res::dial::kLead), "Vantrell is dialing");
         dlg.Click("Log");
       });
  // Logging the call closes the dialog, which must hang up.
  EXPECT_EQ(modem.NextCommand(), "ATH0");
  // The log entry is open by now. It needs only a name, and its connection to Ann is already
  // filled in.
  user.Type("Asked\n");
  EXPECT_EQ(Stored(calls, "Asked", "To People"), "Ann");
}

TEST_F(DialingTest, TellsOfAModemThatIsGoneOrMissing) {
  FakeModem modem;
  Open(people, "Bob");
  const Script unplug = [&](UserDialog) {
    modem.Unplug();
    // Gives the program time to notice the lost line while its dialog is open; then it tells of it
    // with message 580.
    user.Wait(2000);
  };
  Dial(unplug, InfoBox(580));
  // Here the port cannot even be opened, so the fault comes in place of the dialing dialog.
  os::WinIni("serial").SetPath("COM1", home / "nothing");
  Dial(Box("cannot access the device 'COM1:'"));
}

TEST_F(DialingTest, WithoutAPortAViewShowsTheNumberUntilTheTimeIsOut) {
  Prefs.modem.port = kNone;
  OpenNewView(ViewType::kReport, {people}, ReportStyle::kAllFields);
  Settle();
  user.Type("B");
  Dial([&](UserDialog dlg) {
    EXPECT_EQ(dlg.Text(res::dial::kNumber), "555-0123");
    // The dialog stays for 30 seconds: 1 is left after 29, and the last second closes it without a
    // click.
    user.Wait(29'000);
    EXPECT_EQ(dlg.Text(res::dial::kCountdown), "1");
    user.Wait(1000);
  });
  // Goes from Bob to Cy, who has no number to dial.
  user.Press(ui::Key::kDown);
  Dial(InfoBox(530));
}

TEST_F(DialingTest, PhonePreferencesRefuseFaultsAndBuildTheTemplate) {
  using namespace res::phone_prefs;
  Prefer("Phone", [](UserDialog dlg) {
    // Tries one bad text, then puts the old one back, so that the next refusal is due to its own
    // field alone.
    const auto refuses = [&](ui::ControlId id, const std::string& text, int message) {
      const std::string sound = dlg.Text(id);
      dlg.Type(id, text);
      dlg.Click("Save", InfoBox(message));
      dlg.Type(id, sound);
    };
    EXPECT_FALSE(dlg.Enabled(kCountryCode));
    dlg.Check(kTollDialing);
    // Toll dialing needs the own area code, which is still empty.
    dlg.Click("Save", InfoBox(312));
    dlg.Type(kAreaCode, "212");
    refuses(kAreaCode, "2x2", 419);
    refuses(kDialTone, "9W", 419);
    refuses(kCountryDigits, "25", 319);
    refuses(kBaseDigits, "0", 320);
    refuses(kBaseFormat, "?? ??", 318);
    // Seven digits as they should be, but 77 characters in all, which is too long.
    refuses(kBaseFormat, "???????" + std::string(70, '-'), 304);
    dlg.Pick(kStartCursor, "Country Code");
    // The cursor cannot start at the country code yet. Giving it two digits below puts this right.
    dlg.Click("Save", InfoBox(321));
    dlg.Type(kCountryDigits, "2");
    dlg.Type(kCountryCode, "44");
    dlg.Type(kBaseFormat, "???.????");
    dlg.Click("Save");
  });
  // Starting anew reads the preferences back from where they were saved. The mask is put together
  // from the digit counts and the base format.
  Restart();
  EXPECT_EQ(Prefs.phone, (PhonePrefs{"?[??](?\?\?)???.????", PhoneStart::kCountryCode, true, false,
                                     true, "212", "44", "1", ""}));

  // Without country and area digits only the base format is left, and what depended on them, such
  // as the codes and the toll rule, goes back to its default.
  Prefer("Phone", [](UserDialog dlg) {
    dlg.Type(kCountryDigits, "0");
    dlg.Type(kAreaDigits, "0");
    dlg.Click("Save");
  });
  EXPECT_EQ(Prefs.phone, (PhonePrefs{.mask = "???.????",
                                     .start = PhoneStart::kFirstPosition,
                                     .longDistancePrefix = ""}));
}

TEST_F(DialingTest, TollCallPreferencesKeepTheExchanges) {
  using namespace res::toll_prefs;
  const Path file = ProgramDir() / "exchange.ini";
  // Only numbers of an exchange count: -4, 1000 and the word are passed over, while the blank
  // before 101 does no harm.
  PutFile(file, "555\r\n-4\r\n1000\r\nnone\r\n 101\r\n300");
  Prefer("Phone", [](UserDialog phone) {
    phone.Check(res::phone_prefs::kTollDialing);
    phone.Click("Toll Calls", [](UserDialog dlg) {
      EXPECT_THAT(dlg.Entries(kTable), ElementsAre("101", "300", "555"));
      // A double click takes 300 off the list.
      dlg.DoubleClick(kTable, "300");
      dlg.Pick(kOthers, "999");
      dlg.Click(kAdd);
      dlg.Pick(kRule, "Is Not");
      dlg.Click("Save");
    });
    // The exchanges were written by the inner Save, so canceling the outer dialog does not bring
    // them back. The file is now sorted and rid of its odd lines.
    phone.Click("Cancel");
  });
  EXPECT_EQ(FileContents(file), "101\r\n555\r\n999\r\n");
  EXPECT_FALSE(Prefs.phone.tollWhenListed);
}

TEST_F(DialingTest, ModemPreferencesKeepAnOddRateAndDropAnUnlistedPort) {
  using namespace res::modem_prefs;
  os::WinIni("ports").Remove("COM1:");
  // The script never touches the rate, so it must come through Save as it is.
  Prefs.modem.baud = 14400;
  Prefer("Modem", [](UserDialog dlg) {
    // COM1 is no longer listed, so opening the dialog has already dropped it.
    EXPECT_EQ(Prefs.modem.port, kNone);
    EXPECT_THAT(dlg.Entries(kPort), ElementsAre("(none)", "COM2:", "COM3:", "COM4:"));
    dlg.Pick(kPort, "COM3:");
    dlg.Type(kTimeOut, "4");
    dlg.Click("Save", InfoBox(311));
    dlg.Type(kTimeOut, "5");
    for (const int choice : {kPulse, kBits7, kStopTwo, kEven, kSpeakerOff}) dlg.Click(choice);
    dlg.Click("Save");
  });
  Restart();
  // Ports count from 0, so COM3 is 2.
  EXPECT_EQ(Prefs.modem,
            (ModemPrefs{2, 14400, 7, StopBits::kTwo, Parity::kEven, true, Speaker::kOff, 5, ""}));
}

}  // namespace
}  // namespace vantrell
