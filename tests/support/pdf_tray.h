// What the PDF printer has printed, read back with poppler's tools.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/os/path.h"

namespace vantrell {

// In points from the top left corner of the sheet.
struct PrintedWord {
  std::string text;
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

struct PrintedPage {
  double width = 0;
  double height = 0;
  std::vector<PrintedWord> words;  // In the order in which they were drawn.

  std::string Text() const;                       // The words, with a blank between them.
  PrintedWord Word(std::string_view text) const;  // The first such; fails the test without one.
};

struct PrintedDoc {
  std::string name;
  std::vector<PrintedPage> pages;
  int pictures = 0;
};

// Makes the PDF printer the default one, with Letter paper and a folder of its own, so that no
// test reaches a real printer. It needs the win.ini of a SandboxTest.
class PdfTray {
 public:
  PdfTray();

  const Path& folder() const { return folder_; }

  // Empties the tray; the documents come in the order of their names. When VANTRELL_SCREENSHOTS
  // names a directory, a copy of each is left there.
  std::vector<PrintedDoc> TakeAll() const;
  // The pages of the one document that it is expected to hold.
  std::vector<PrintedPage> Take() const;

 private:
  Path folder_;
};

}  // namespace vantrell
