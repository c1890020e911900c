// Every file of the tutorial database is damaged in turn; the program must open what is left,
// show its saved views, items and forms, and end, with a message for what it cannot read.
#include <map>

#include "detail/item_windows.h"
#include "engine/files/data_file.h"
#include "engine/items/obj_order.h"
#include "engine/schema/class_table.h"
#include "platform/os/file.h"
#include "schema/forms/form_file.h"
#include "shell/main_window.h"
#include "tests/driver/app_test.h"
#include "views/store/view_directory.h"
#include "views/window/open_view.h"

namespace vantrell {
namespace {

using testing::Contains;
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

class DamagedFilesTest : public AppTest, public testing::WithParamInterface<Damage> {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    user.Menu("File", "Exit");
    ASSERT_TRUE(os::MakeDirectories(sound) && UnpackTutorial(sound));
  }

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

  const Path sound = home / "tutorial";
  const Path data = os::UserDataDir() / "data";
  std::vector<std::string> messages;
  const UnexpectedDialogs answer{[this](UserDialog dlg) {
    messages.push_back(dlg.Message());
    user.Press(ui::Key::kEscape);
  }};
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

INSTANTIATE_TEST_SUITE_P(, DamagedFilesTest,
                         testing::Values(Damage::kCutShort, Damage::kFlipped, Damage::kHeader,
                                         Damage::kEmptied),
                         DamageName);

}  // namespace
}  // namespace vantrell
