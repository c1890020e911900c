/*
 * Acts as the output tray of a PDF printer. The constructor points the printer settings at a
 * folder, and taking the documents reads each file there through pdftotext and pdfimages, which
 * must be installed, into pages of placed words and a picture count. A file that has been read is
 * deleted, so each take starts from an empty tray.
 */
#include "tests/support/pdf_tray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "platform/os/file.h"
#include "platform/os/format.h"
#include "platform/os/profile.h"
#include "platform/os/text.h"

namespace vantrell {
namespace {

constexpr int kHeadingLinesOfImageList = 2;

std::vector<std::string> OutputLines(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  for (int c = fgetc(pipe); c != EOF; c = fgetc(pipe)) output += static_cast<char>(c);
  EXPECT_EQ(pclose(pipe), 0) << command;
  // The trim drops the final newline, which could otherwise count as one more line and so as one
  // more picture.
  return Split(TrimTrailingSpace(output), '\n');
}

double Attribute(const std::string& tag, const std::string& name) {
  // Adding 2 skips the equals sign and the opening quote; stod stops at the closing one, so
  // xMin="72.5" gives 72.5.
  return std::stod(tag.substr(tag.find(name + "=\"") + name.size() + 2));
}

PrintedWord ParseWord(const std::string& tag) {
  const size_t start = tag.find('>') + 1;
  std::string text = tag.substr(start, tag.rfind('<') - start);
  text = ReplaceAll(ReplaceAll(text, "&apos;", "'"), "&quot;", "\"");
  // The ampersand is decoded last: a printed &quot; arrives as &amp;quot; and would turn into a
  // quotation mark if it were decoded first.
  return {ReplaceAll(text, "&amp;", "&"), Attribute(tag, "xMin"), Attribute(tag, "yMin"),
          Attribute(tag, "xMax"), Attribute(tag, "yMax")};
}

PrintedDoc ReadPdf(const Path& file) {
  // Within single quotes the shell leaves all but the quote itself alone, so each quote in the
  // name closes the string, adds an escaped quote and opens it again.
  const std::string quoted = "'" + ReplaceAll(file.native(), "'", "'\\''") + "'";
  PrintedDoc doc{file.stem()};
  for (const std::string& line : OutputLines("pdftotext -raw -bbox " + quoted + " -")) {
    if (line.find("<page ") != std::string::npos) {
      doc.pages.push_back({Attribute(line, "width"), Attribute(line, "height")});
    } else if (line.find("<word ") != std::string::npos) {
      // Words go to the page opened last, which relies on a page's tag coming before its words.
      doc.pages.back().words.push_back(ParseWord(line));
    }
  }
  doc.pictures = std::ssize(OutputLines("pdfimages -list " + quoted)) - kHeadingLinesOfImageList;
  return doc;
}

void KeepForLooking(const Path& file) {
  // Counts through the whole run, so several documents of one test get different names; a later
  // run overwrites them.
  static int count = 0;
  const char* directory = getenv("VANTRELL_SCREENSHOTS");
  if (!directory || !os::MakeDirectories(directory)) return;
  const char* test = testing::UnitTest::GetInstance()->current_test_info()->name();
  std::filesystem::copy_file(file, Path(directory) / Format("%s-%d.pdf", test, ++count),
                             std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

std::string PrintedPage::Text() const {
  std::string text;
  for (const PrintedWord& word : words) text += (text.empty() ? "" : " ") + word.text;
  return text;
}

PrintedWord PrintedPage::Word(std::string_view text) const {
  const auto found = std::ranges::find(words, text, &PrintedWord::text);
  if (found != words.end()) return *found;
  ADD_FAILURE() << "No word \"" << text << "\" in: " << Text();
  return {};
}

PdfTray::PdfTray() : folder_(os::ConfigDir() / "printed") {
  EXPECT_TRUE(os::MakeDirectories(folder_));
  os::WinIni("windows").SetText("device", "PDF,PDF,FILE:");
  os::WinIni("PDF").SetPath("folder", folder_);
  os::WinIni("PDF").SetText("paper", "Letter");
}

// Though const, this empties the folder: a second call returns only what was printed since.
std::vector<PrintedDoc> PdfTray::TakeAll() const {
  std::vector<PrintedDoc> docs;
  const std::vector<os::DirEntry> entries = os::ListDirectory(folder_).value();
  for (const os::DirEntry& entry : entries) {
    docs.push_back(ReadPdf(folder_ / entry.name));
    // The copy has to be made before the file is removed.
    KeepForLooking(folder_ / entry.name);
    os::RemoveFile(folder_ / entry.name);
  }
  std::ranges::sort(docs, {}, &PrintedDoc::name);
  return docs;
}

std::vector<PrintedPage> PdfTray::Take() const {
  const std::vector<PrintedDoc> docs = TakeAll();
  EXPECT_EQ(docs.size(), 1u);
  // With no document the test has already failed, and an empty list avoids reading a front that
  // does not exist.
  return docs.empty() ? std::vector<PrintedPage>{} : docs.front().pages;
}

}  // namespace vantrell
