/*
 * Supplies the pictures of saved views and runs the list in which one is picked. Icon files are
 * looked for in DataDir and then in IconDir, by ListIconFiles and LoadIconFile alike, so a name
 * present in both stands for the DataDir file first. FillIconList and TakeIcon share one numbering
 * of the list's entries and need the same files vector, unchanged in between.
 */
#include "views/bar/view_icons.h"

#include "engine/files/data_file.h"
#include "platform/os/code_page.h"
#include "platform/os/text.h"
#include "resources/pictures/views.h"
#include "shell/programs.h"

namespace vantrell {
namespace {

constexpr std::string_view kIconExtension = ".ico";
constexpr size_t kMaxIconFiles = 500;
constexpr int kFirstFileEntry = kBuiltInViewIcons + 1;
// BuiltInViewIcon checks a number against the constant and then indexes the array, so the two
// sizes must agree.
static_assert(kViewIcons.size() == kBuiltInViewIcons);

std::vector<Path> IconDirs() {
  return IconDir.empty() ? std::vector{DataDir} : std::vector{DataDir, IconDir};
}

// Empty unless it is an icon file whose base name a view record can hold as it is.
std::string IconBaseName(const std::string& fileName) {
  if (!os::MatchesPattern(fileName, "*.ico")) return {};
  const Path base = fileName.substr(0, fileName.size() - kIconExtension.size());
  // A name that the conversion alters would not lead back to its file.
  const auto [name, exact] = os::Utf8ToAnsi(base.native());
  const bool storable = exact && name.size() <= kMaxIconFileName;
  return storable && os::IsPlainFileName(name) ? name : std::string();
}

int FindIconFile(const std::vector<std::string>& files, std::string_view name) {
  const auto found = std::ranges::find_if(
      files, [&](const std::string& file) { return EqualsNoCase(file, name); });
  return found == files.end() ? kNone : static_cast<int>(found - files.begin());
}

}  // namespace

ui::Icon BuiltInViewIcon(ViewType type, int icon) {
  // Icon numbers count from 1, the array from 0: icon 1 is kViewIcons[0].
  if (icon >= 1 && icon <= kBuiltInViewIcons) return kViewIcons[icon - 1];
  if (icon != kDefaultViewIcon && icon != kViewIconFromFile) return {};
  switch (type) {
    case ViewType::kBook: return kIconBookView;
    case ViewType::kCalendar: return kIconCalendarView;
    case ViewType::kGantt: return kIconGanttView;
    case ViewType::kReport: break;
  }
  return kIconReportView;
}

ui::Image LoadIconFile(std::string_view name) {
  const Path file = os::PathFromText(std::string(name).append(kIconExtension));
  for (const Path& directory : IconDirs()) {
    // A file that cannot be read or yields no image sends the search on to the next directory.
    const std::optional<Bytes> contents = os::ReadFile(os::FindNoCase(directory, file.native()));
    if (const ui::Image image = contents ? ui::Image::FromFile(*contents) : ui::Image())
      return image;
  }
  return {};
}

std::vector<std::string> ListIconFiles() {
  std::vector<std::string> files;
  for (const Path& directory : IconDirs()) {
    for (const auto& entry : os::ListDirectory(directory).value_or(std::vector<os::DirEntry>())) {
      const std::string name = IconBaseName(entry.name);
      // Names that differ only in case count as one, and the first one found stays.
      if (name.empty() || FindIconFile(files, name) != kNone) continue;
      if (files.size() < kMaxIconFiles) files.push_back(name);
    }
  }
  return files;
}

void FillIconList(const ui::Choices& list, const ViewRec& view,
                  const std::vector<std::string>& files) {
  list.SetIconSize(kViewIconSize);
  for (int icon = 0; icon <= kBuiltInViewIcons; ++icon) {
    list.SetEntryIcon(list.Add({}), BuiltInViewIcon(view.type, icon));
  }
  // Entries up to kBuiltInViewIcons are icon numbers, and files[2] stands at kFirstFileEntry + 2,
  // so the entries must keep the order in which they were added.
  for (const std::string& file : files) list.SetEntryImage(list.Add(file), LoadIconFile(file));

  // A file name missing from the list ends at the default icon, which TakeIcon then stores in its
  // place.
  const int file = view.icon == kViewIconFromFile ? FindIconFile(files, view.iconFile) : kNone;
  const bool builtIn = view.icon >= 0 && view.icon <= kBuiltInViewIcons;
  list.Select(file != kNone ? kFirstFileEntry + file : builtIn ? view.icon : kDefaultViewIcon);
}

void TakeIcon(const ui::Choices& list, ViewRec& view, const std::vector<std::string>& files) {
  const int entry = std::max(list.Selected(), kDefaultViewIcon);
  const bool fromFile = entry >= kFirstFileEntry;
  view.icon = fromFile ? kViewIconFromFile : entry;
  // A built-in choice clears the name, so that no earlier file name stays in the record.
  view.iconFile = fromFile ? files[entry - kFirstFileEntry] : std::string();
}

}  // namespace vantrell
