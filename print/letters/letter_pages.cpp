#include "print/letters/letter_pages.h"

#include <algorithm>
#include <ranges>

#include "platform/os/text.h"
#include "print/letters/store/letter_files.h"

namespace vantrell {
namespace {

constexpr size_t kUsualLineLength = 128;

// Up to and including the character that reaches the width, or all of them.
size_t CountToFill(const ui::Canvas& canvas, std::string_view text, int width) {
  const auto leavesRoom = [&](size_t count) {
    return canvas.TextWidth(text.substr(0, count)) < width;
  };
  size_t enough = kUsualLineLength;  // Keeps a long paragraph from being measured for every line.
  while (enough < text.size() && leavesRoom(enough)) enough *= 2;
  enough = std::min(enough, text.size());
  if (leavesRoom(enough)) return enough;
  return *std::ranges::partition_point(std::views::iota(size_t{1}, enough + 1), leavesRoom);
}

// Takes the next line off the text, together with the line end or the blanks that follow it.
std::string_view TakeLine(const ui::Canvas& canvas, std::string_view& rest, int width) {
  const std::string_view paragraph = rest.substr(0, rest.find('\r'));
  size_t length = CountToFill(canvas, paragraph, width);
  if (length < paragraph.size()) length = std::min(length, paragraph.rfind(' ', length));
  rest.remove_prefix(std::min(paragraph.find_first_not_of(' ', length), paragraph.size()));
  if (rest.starts_with('\r')) rest.remove_prefix(rest.starts_with("\r\n") ? 2 : 1);
  return paragraph.substr(0, length);
}

bool PrintCopy(PrtJob& job, std::string_view rest) {
  ui::Canvas& canvas = job.canvas();
  const ui::Rect& area = job.area();
  const int lineHeight = canvas.Metrics().lineHeight;
  int page = 1;
  job.ShowPrtPage(page);
  for (int y = area.top; !rest.empty() && job.ABORTPROC(); y += lineHeight) {
    if (y > area.top && y + lineHeight > area.bottom) {
      if (!job.EndPage()) return false;
      job.ShowPrtPage(++page);
      y = area.top;
    }
    canvas.Text(ui::Point{area.left, y}, TakeLine(canvas, rest, area.Width()));
  }
  return job.EndPage();
}

}  // namespace

bool PrintLtrPages(PrtJob& job, std::string_view text, int copies) {
  const std::string printable = ReplaceAll(text, "\t", kLtrTab);
  for (int copy = 0; copy < copies; ++copy) {
    if (!PrintCopy(job, printable)) return false;
  }
  return true;
}

}  // namespace vantrell
