// Every file of the tutorial database is damaged in turn; the program must open what is left,
// show its saved views, items and forms, and end, with a message for what it cannot read.
#include <map>

#include "detail/item_windows.h"
#include "engine/files/data_file.h"
#include "engine/items/obj_file.h"
#include "engine/items/obj_order.h"
#include "engine/schema/class_table.h"
#include "exchange/dde/topics/topics.h"
#include "platform/os/file.h"
#include "platform/os/format.h"
#include "resources/messages/engine.h"
#include "schema/editing/class_edit.h"
#include "schema/forms/form_file.h"
#include "shell/main_window.h"
#include "tests/driver/app_test.h"
#include "views/store/view_directory.h"
#include "views/window/open_view.h"

namespace vantrell {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Damage { kCutShort, kFlipped, kHeader, kEmptied };

std::string DamageName(const testing::TestParamInfo<Damage>& info) {
  constexpr const char* kNames[] = {"CutShort", "Flipped", "Header", "Emptied"};
  return kNames[int(info.param)];
}

void Injure(std::string& bytes, Damage damage) {
  switch (damage) {
    case Damage::kCutShort: return bytes.resize(bytes.size() * 2 / 3);
    case Damage::kFlipped: {
      const size_t from = bytes.size() / 2;
      for (size_t at = from; at < std::min(bytes.size(), from + 24); ++at) bytes[at] ^= 0xA5;
      return;
    }
    case Damage::kHeader:
      for (size_t at = 0; at < std::min<size_t>(bytes.size(), 8); ++at) bytes[at] = char(0xE0 + at);
      return;
    case Damage::kEmptied: return bytes.clear();
  }
}

// The files that the program writes on every start and every exit.
// The agents also write rule.pim when they arm an item alarm, and their log when one fires.
bool IsWrittenByEveryRun(const std::string& name) {
  return os::MatchesPattern(name, "*.ini") || os::MatchesPattern(name, "*.lck") ||
         os::MatchesPattern(name, "*.dmp") || name == kRuleFile || name == kAgentLogFile;
}

// What these hold cannot be worked out again, so damage that can be seen must be reported.
bool IsReportedWhenDamaged(const std::string& name) {
  for (std::string_view file : {kClassFile, kClassSpecFile, kLinkFile, kViewFile}) {
    if (name == file) return true;
  }
  return false;
}

using Snapshot = std::map<std::string, std::string>;

// Files of one kind differ only in their numbers, as OBJ00003.DTL does from OBJ00004.DTL.
std::string KindOf(std::string name) {
  std::ranges::replace_if(
      name, [](char c) { return c >= '0' && c <= '9'; }, '#');
  return name;
}

// One file of each kind, a different one for each damage.
std::vector<std::string> Victims(const Snapshot& files, Damage damage) {
  std::map<std::string, std::vector<std::string>> kinds;
  for (const auto& [name, contents] : files) kinds[KindOf(name)].push_back(name);
  std::vector<std::string> victims;
  for (const auto& [kind, names] : kinds) victims.push_back(names[int(damage) % names.size()]);
  return victims;
}

Snapshot Files(const Path& dir) {
  Snapshot files;
  for (const os::DirEntry& entry : os::ListDirectory(dir).value_or(std::vector<os::DirEntry>())) {
    if (entry.kind == os::DirEntry::Kind::kFile) files[entry.name] = FileContents(dir / entry.name);
  }
  return files;
}

// A copy of the tutorial database, to be damaged and opened; every box is answered with Escape.
class TutorialCopyTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    user.Menu("File", "Exit");
    ASSERT_TRUE(os::MakeDirectories(sound) && UnpackTutorial(sound));
  }

  const Path sound = home / "tutorial";
  const Path data = os::UserDataDir() / "data";
  std::vector<std::string> messages;
  const UnexpectedDialogs answer{[this](UserDialog dlg) {
    messages.push_back(dlg.Message());
    user.Press(ui::Key::kEscape);
  }};
};

class DamagedFilesTest : public TutorialCopyTest, public testing::WithParamInterface<Damage> {
 protected:
  // Opens every saved view, the first and the last item of every category and every form.
  void Browse() {
    for (ViewNum view = 0; view < kMaxViews; ++view) {
      if (FindViewDirEntry(view)) Show(OpenView(view));
    }
    for (ClassNum category : ListClasses()) {
      const std::vector<ObjNum> items = GetObjsInOrder(category);
      if (!items.empty()) Show(OpenObjDetailWnd({category, items.front()}));
      if (items.size() > 1) Show(OpenObjDetailWnd({category, items.back()}));
      const std::optional<FormHeaders> forms = ReadFormHeaders(category);
      for (FormNum form = 0; forms && form < kMaxForms; ++form) {
        if ((*forms)[form].IsDefined()) Show(OpenAddObjWnd(category, form));
      }
    }
  }

  void Show(ChildSlot* child) {
    Settle();
    if (!child || !FindChildSlot(child->frame)) return;
    user.Painted(child->client);
    CloseChildWnd(*child);
    Settle();
  }
};

TEST_P(DamagedFilesTest, AreReportedAndLeaveTheOtherFilesAlone) {
  const Snapshot whole = Files(sound);
  for (const std::string& name : Victims(whole, GetParam())) {
    SCOPED_TRACE(name);
    std::filesystem::remove_all(data);
    ASSERT_TRUE(os::MakeDirectories(data));
    std::string damaged = whole.at(name);
    Injure(damaged, GetParam());
    for (const auto& [other, bytes] : whole) PutFile(data / other, other == name ? damaged : bytes);

    messages.clear();
    Start();
    if (PimMainWnd) Browse();
    if (PimMainWnd) user.Menu("File", "Exit");
    Settle();
    ASSERT_FALSE(PimMainWnd) << "the program did not end";
    if (IsReportedWhenDamaged(name) && GetParam() != Damage::kFlipped) {
      EXPECT_THAT(messages, Contains(HasSubstr(name)));
    }

    for (const auto& [other, bytes] : whole) {
      if (other != name && !IsWrittenByEveryRun(other)) {
        EXPECT_TRUE(os::Exists(data / other) && FileContents(data / other) == bytes) << other;
      }
    }
  }
}

// A category whose items cannot be read is said so at every opening, and nothing is written into
// its files.
struct UnreadableItems {
  const char* name;
  const char* file;
  std::function<void(std::string&)> injure;
  ClassNum category;
};

void PrintTo(const UnreadableItems& damage, std::ostream* out) {
  *out << damage.file;
}

class UnreadableItemsTest : public TutorialCopyTest,
                            public testing::WithParamInterface<UnreadableItems> {};

TEST_P(UnreadableItemsTest, AreSaidSoAtEveryOpeningAndLeftAsTheyAre) {
  const Snapshot whole = Files(sound);
  ASSERT_TRUE(os::MakeDirectories(data));
  for (const auto& [name, bytes] : whole) {
    std::string contents = bytes;
    if (name == GetParam().file) GetParam().injure(contents);
    PutFile(data / name, contents);
  }
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    messages.clear();
    Start();
    const ClassNum category = GetParam().category;
    const std::string name = GetClassEntry(category).name;
    EXPECT_THAT(messages, ElementsAre(Format(kMsgItemFileUnreadable.text, name) + " (INFO-650)"));
    ASSERT_FALSE(ObjFile::CanRead(category));

    EXPECT_EQ(DdeExecuteCmds(DdeTopic::kGetData, "[AddItem(" + name + ", Fresh)]"), 101);
    std::optional<ClassEditBfr> edit = BeginClassEdit(EditMode::kEdit, category);
    ASSERT_TRUE(edit);
    edit->entry.name += "s";
    EXPECT_EQ(SaveClassEdit(*edit).category, kNone);
    messages.clear();
    ASSERT_TRUE(OpenAddObjWnd(category));
    Settle();
    user.Type("Fresh");
    user.Press(ui::CharKey('S'), ui::kAlt);
    EXPECT_THAT(messages, Contains(HasSubstr("Fresh was not added.")));
    user.Press(ui::Key::kF4, ui::kCtrl, [](UserDialog ask) { ask.Click("No"); });
    user.Menu("File", "Exit");
    ASSERT_FALSE(PimMainWnd);
  }
  for (const auto& [name, bytes] : whole) {
    if (IsWrittenByEveryRun(name)) continue;
    std::string kept = bytes;
    if (name == GetParam().file) GetParam().injure(kept);
    EXPECT_TRUE(FileContents(data / name) == kept) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    , UnreadableItemsTest,
    testing::Values(UnreadableItems{"Mark", "OBJ00000.DTL",
                                    [](std::string& bytes) {
                                      for (size_t at = 0; at < 5; ++at) bytes[at] ^= 0x20;
                                    },
                                    0},
                    UnreadableItems{
                        "AllOnes", "OBJ00001.DTL",
                        [](std::string& bytes) { std::ranges::fill(bytes, char(0xFF)); }, 1},
                    UnreadableItems{"Record", "objects.pim",
                                    [](std::string& bytes) {  // Its record length among them.
                                      const size_t at =
                                          kDataHeaderSize + 4 * ClassRec::kStoredSize + 23;
                                      for (size_t i = at; i < at + 16; ++i) bytes[i] ^= 0xA5;
                                    },
                                    4}),
    [](const testing::TestParamInfo<UnreadableItems>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(, DamagedFilesTest,
                         testing::Values(Damage::kCutShort, Damage::kFlipped, Damage::kHeader,
                                         Damage::kEmptied),
                         DamageName);

}  // namespace
}  // namespace vantrell
