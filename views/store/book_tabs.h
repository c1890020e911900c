// The letter tabs of a Book, and which entries lie on which double page.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/records/view_rec.h"

namespace vantrell {

// Tabs 0 to 25 are "A" to "Z", 26 to 28 the national letters where there are any.
inline constexpr int kLatinTabs = 26;
inline constexpr int kOtherTab = 29;  // "#": every name that begins with no letter.
inline constexpr int kBookTabs = 30;
inline constexpr int kBookPageLines = 15;

// The letters that follow "Z" in the user's country: three, or none.
std::string_view NationalLetters();

int CharToTab(char first);
char TabToChar(int tab);

// The lines of one entry, its name included.
int CountBookLines(const BookLyt& layout);
int BookEntriesPerPage(const BookLyt& layout);

// Brings each tab's entries together, "#" last, and keeps their order within the tab.
void GroupByBookTab(ClassNum category, std::vector<ObjNum>& entries);

struct BookSpread {
  int tab = 0;
  int page = 0;  // The number of the double page within the tab.

  bool operator==(const BookSpread&) const = default;
};

class BookPages {
 public:
  BookPages() = default;
  // The entries must have been grouped by their tabs.
  BookPages(ClassNum category, std::span<const ObjNum> entries, int entriesPerPage);

  int entriesPerPage() const { return entriesPerPage_; }
  bool HasEntries(int tab) const { return tabFirst_[tab + 1] > tabFirst_[tab]; }
  int First(BookSpread spread) const;  // The index of its first entry; kNone when it has none.
  int Count(BookSpread spread) const;
  BookSpread FindSpread(int index) const;  // The first of tab "A" for kNone.
  // The next or the previous double page that has entries, going round at either end.
  BookSpread Turn(BookSpread from, bool forward) const;

 private:
  int PerSpread() const { return 2 * entriesPerPage_; }

  std::array<int, kBookTabs + 1> tabFirst_{};  // An empty tab begins where the next one does.
  int entriesPerPage_ = 1;
};

}  // namespace vantrell
