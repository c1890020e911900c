/*
 * Sorts the entries of a Book into tabs by the first letter of their names and works out which
 * entries each double page holds. CharToTab() picks the tab, and GroupByBookTab() puts the list in
 * tab order. BookPages then only counts the entries per tab, so its indexes fit a list only if
 * that list was grouped first and has not changed since.
 */
#include "views/store/book_tabs.h"

#include <algorithm>
#include <numeric>

#include "engine/items/obj_fields.h"
#include "engine/values/intl.h"
#include "platform/os/text.h"

namespace vantrell {
namespace {

constexpr char kOtherTabChar = '#';

int TabOfObj(ClassNum category, ObjNum item) {
  const std::string_view name = GetObjFldStr(category, item, kNameFld).value_or("");
  return name.empty() ? kOtherTab : CharToTab(name.front());
}

}  // namespace

std::string_view NationalLetters() {
  switch (Intl.alphabet) {
    case Alphabet::kSwedish: return "\xC5\xC4\xD6";
    case Alphabet::kDanish: return "\xC6\xD8\xC5";
    case Alphabet::kPlain: break;
  }
  return {};
}

int CharToTab(char first) {
  if (!IsAlpha(first)) return kOtherTab;
  const char letter = AnsiUpperChar(first);
  if (letter >= 'A' && letter <= 'Z') return letter - 'A';
  // The national letters come before the collation below, which could otherwise file them under a
  // Latin letter.
  const size_t national = NationalLetters().find(letter);
  if (national != std::string_view::npos) return kLatinTabs + static_cast<int>(national);

  // An accented letter files under the letter that it sorts after.
  for (int tab = kLatinTabs - 1; tab >= 0; --tab) {
    const char tabLetter = TabToChar(tab);
    if (Collate({&tabLetter, 1}, {&letter, 1}) <= 0) return tab;
  }
  return kOtherTab;
}

char TabToChar(int tab) {
  if (tab < kLatinTabs) return static_cast<char>('A' + tab);
  const std::string_view national = NationalLetters();
  // A tab from 26 to 28 shows "#" when the country has no national letters, as does tab 29.
  return tab - kLatinTabs < std::ssize(national) ? national[tab - kLatinTabs] : kOtherTabChar;
}

int CountBookLines(const BookLyt& layout) {
  int lines = 1;
  for (int i = 0; i < kBookFlds; ++i) {
    if (layout.fields[i] != kNone) lines += layout.lines[i];
  }
  return lines;
}

int BookEntriesPerPage(const BookLyt& layout) {
  // Each entry takes one line more than its own. With 4 lines an entry, 15 / 5 gives 3 a page;
  // with 15 lines, 15 / 16 gives 0, which is raised to 1 because FindSpread() divides by a
  // multiple of this number.
  return std::max(1, kBookPageLines / (CountBookLines(layout) + 1));
}

void GroupByBookTab(ClassNum category, std::vector<ObjNum>& entries) {
  std::array<std::vector<ObjNum>, kBookTabs> tabs;
  for (const ObjNum item : entries) tabs[TabOfObj(category, item)].push_back(item);
  entries.clear();
  for (const std::vector<ObjNum>& tab : tabs) entries.insert(entries.end(), tab.begin(), tab.end());
}

BookPages::BookPages(ClassNum category, std::span<const ObjNum> entries, int entriesPerPage)
    : entriesPerPage_(entriesPerPage) {
  // Counting one place to the right makes the running sum give where each tab begins. With 3
  // entries in "A", none in "B" and 2 in "C", tabFirst_ becomes 0, 3, 3, 5, and 5 from there on,
  // so its last element is the total.
  for (const ObjNum item : entries) ++tabFirst_[TabOfObj(category, item) + 1];
  std::partial_sum(tabFirst_.begin(), tabFirst_.end(), tabFirst_.begin());
}

int BookPages::First(BookSpread spread) const {
  const int first = tabFirst_[spread.tab] + spread.page * PerSpread();
  return first < tabFirst_[spread.tab + 1] ? first : kNone;
}

int BookPages::Count(BookSpread spread) const {
  const int first = First(spread);
  return first == kNone ? 0 : std::min(PerSpread(), tabFirst_[spread.tab + 1] - first);
}

BookSpread BookPages::FindSpread(int index) const {
  if (index < 0 || index >= tabFirst_.back()) return {};
  // The last tab that begins at or before the index is the one that holds it, which passes over
  // empty tabs. With 0, 3, 3, 5, index 3 finds the 5 at place 3 and so gives tab 2.
  const auto after = std::ranges::upper_bound(tabFirst_, index);
  const int tab = static_cast<int>(after - tabFirst_.begin()) - 1;
  return {tab, (index - tabFirst_[tab]) / PerSpread()};
}

BookSpread BookPages::Turn(BookSpread from, bool forward) const {
  const int total = tabFirst_.back();
  if (total == 0) return from;
  // An empty tab has no first entry, so turning starts from where its entries would lie.
  const int first = HasEntries(from.tab) ? First(from) : tabFirst_[from.tab];
  // Adding the total before taking 1 away keeps the left side of % from going below zero at the
  // first entry.
  return FindSpread((forward ? first + Count(from) : first + total - 1) % total);
}

}  // namespace vantrell
