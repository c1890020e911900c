/*
 * Lays out one item on paper as labels and values that run down the page in tab order. Print opens
 * a page and hands each field to PrintFld, which stores the label and both fonts as members before
 * the field is measured or drawn; the later steps read them from there. What is printed moves the
 * shared cursor y_ down, and MakeRoom starts a new page when the next piece would pass the bottom.
 * The font is a state of the canvas, so its choice has to come before any measuring or drawing
 * that depends on it.
 */
#include "print/details/form_pages.h"

#include "detail/pictures/picture_file.h"
#include "engine/items/link_sets.h"
#include "engine/items/obj_fields.h"
#include "engine/items/obj_names.h"
#include "engine/items/obj_order.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "print/job/rules.h"
#include "print/options/print_opts.h"
#include "resources/messages/common.h"
#include "resources/messages/item_window.h"
#include "resources/messages/printing.h"
#include "resources/strings/common.h"
#include "schema/forms/form_layout.h"
#include "shell/fonts.h"
#include "shell/messages.h"
#include "views/report/report_text.h"

namespace vantrell {
namespace {

constexpr int kLabelChars = 22;
constexpr int kFixedLineChars = 79;  // What a line of a fixed-pitch long text should hold,
constexpr int kSpareChars = 4;       // and what stays free after it.

// The smaller of the two ratios wins, so the result keeps its proportions and fits both ways. It
// enlarges as well as reduces: 100 by 50 in a room of 400 by 300 gives ratios of 4 and 6, hence
// 400 by 200. The floor of 1 keeps an empty size from dividing by zero.
ui::Size ScaledInto(ui::Size size, ui::Size room) {
  const double scale = std::min(1.0 * room.width / std::max(size.width, 1),
                                1.0 * room.height / std::max(size.height, 1));
  return {static_cast<int>(size.width * scale), static_cast<int>(size.height * scale)};
}

// The size of a picture on paper. One that fills its box on the form takes that box's shape.
ui::Size PictureSize(const ui::Image& image, const LytCtl& ctl, ui::Size room) {
  const ui::Size pixels = image.Extent();
  // Actual size converts screen pixels to printer dots and ignores the room, so the result can be
  // larger than the page; PrintPicture clips it.
  if (ctl.imageStyle & kFldActualSize) {
    return {pixels.width * dev::kPrinterDpi / ui::kScreenDpi,
            pixels.height * dev::kPrinterDpi / ui::kScreenDpi};
  }
  const bool keepsShape = ctl.imageStyle & kFldKeepShape;
  // Only the proportions of the control's size count here, so its units need not be those of the
  // page.
  return ScaledInto(keepsShape ? pixels : ui::Size{ctl.size.width, ctl.size.height}, room);
}

class FormPages {
 public:
  FormPages(PrtJob& job, std::string_view title, const FormedObj& formed, int& pagesSent)
      : job_(job),
        canvas_(job.canvas()),
        area_(job.area()),
        title_(title),
        item_(formed.item),
        form_(formed.form),
        fields_(GetClassFlds(item_.category)),
        pagesSent_(pagesSent) {
    canvas_.SetFont(MakePrtFont({}));
    base_ = canvas_.Metrics();
    // Values start 22 average characters in, but not beyond the middle, so a narrow page still
    // leaves them half its width.
    valueX_ = area_.left + std::min(kLabelChars * base_.averageWidth, area_.Width() / 2);
  }

  void Print() {
    BeginPage();
    for (const FldNum field : BuildTabOrder(fields_, form_.body)) {
      // Once the job has stopped, the remaining fields are passed over without being laid out.
      if (job_.ABORTPROC()) PrintFld(field);
    }
    job_.EndPage();
  }

 private:
  void BeginPage() {
    // A page is ended only when another one is needed, which leaves the last one for Print to end.
    if (page_ > 0) job_.EndPage();
    ++page_;
    // The dialog counts through the whole job, while the header below carries the page number
    // within this item.
    job_.ShowPrtPage(++pagesSent_);
    y_ = area_.top;
    if (job_.includeTitle()) {
      // A break in the middle of a field finds that field's font on the canvas, but the header is
      // spaced by base_.
      canvas_.SetFont(MakePrtFont({}));
      job_.PrintPageHeader(title_, page_, PrtJob::CenteredOn::kArea);
      y_ += 2 * base_.lineHeight;
    }
    bodyTop_ = y_;
  }

  // A piece at the very top of the body stays there even if it is too tall, as a new page would
  // give it no more room. A break can change the canvas font, so callers select theirs afterwards.
  void MakeRoom(int height) {
    if (y_ > bodyTop_ && y_ + height > area_.bottom) BeginPage();
  }

  // Leaves the font selected, and callers go on to measure text in it.
  ui::FontMetrics MetricsOf(const ui::Font& font) {
    canvas_.SetFont(font);
    return canvas_.Metrics();
  }

  int ValueWidth() const { return area_.right - valueX_; }

  void PrintFld(FldNum field) {
    const FldDesc& desc = fields_[field];
    label_ = GetFldDispName(desc) + ":";
    labelFont_ = MakeLogFont(LabelFontOf(form_.body, field));
    valueFont_ = MakeLogFont(ValueFontOf(fields_, form_.body, field));
    switch (desc.type) {
      case FldType::kRadioButton:
      case FldType::kSaveButton:
      case FldType::kCancelButton:
      case FldType::kExcelCell: return;
      case FldType::kImage: return PrintPicture(field);
      case FldType::kConnection: return PrintLabelled(ConnectedNames(desc.link));
      default: return PrintLabelled(desc.IsLongText() ? LongTextLines(field) : ValueLines(field));
    }
  }

  std::vector<std::string> ValueLines(FldNum field) {
    std::string text = ShownFldText(item_, field);
    // Types that draw their own label show it as part of the text. It is cut off together with the
    // one character after it, or it would be printed twice.
    if (DrawsOwnLabel(fields_[field].type) && text.starts_with(label_)) {
      text.erase(0, label_.size() + 1);
    }
    canvas_.SetFont(valueFont_);
    return GetTextLines(text, CanvasLineRule(canvas_, ValueWidth(), INT_MAX));
  }

  std::vector<std::string> LongTextLines(FldNum field) {
    // This may shrink valueFont_, so it must run before the font is selected for wrapping.
    const int width = MakeNarrowFont(fields_[field].maxLength);
    // A form that does not expand in print shows no more lines than the field's height on the
    // form.
    const int lines =
        form_.header.Has(kFormExpandsInPrint) ? INT_MAX : form_.body[field].size.height;
    canvas_.SetFont(valueFont_);
    return GetMedLines(item_.category, item_.item, field, CanvasLineRule(canvas_, width, lines));
  }

  // Makes a fixed-pitch value font small enough for typewritten lines; gives the width to wrap at.
  int MakeNarrowFont(int maxLength) {
    const int charWidth = MetricsOf(valueFont_).averageWidth;
    // Proportional fonts, and fields whose longest line fits anyway, keep their size and wrap at
    // the full width.
    if (!ui::IsFixedPitch(valueFont_.face) ||
        std::min(maxLength, kFixedLineChars) * charWidth <= ValueWidth()) {
      return ValueWidth();
    }
    // With 4150 dots for the value and characters 60 wide, 79 of them need 4740. 4150 / 83 gives
    // 50 dots for each, so a font size of 120 becomes 100.
    const int wanted = ValueWidth() / (kFixedLineChars + kSpareChars);
    valueFont_.size = std::max(valueFont_.size * wanted / charWidth, 1);
    canvas_.SetFont(valueFont_);
    // Measured again, because the smaller font need not come out exactly as wide as wanted.
    const int chars =
        std::min(maxLength, ValueWidth() / canvas_.Metrics().averageWidth - kSpareChars);
    return canvas_.TextWidth(std::string(std::max(chars, 1), '0'));
  }

  std::vector<std::string> ConnectedNames(LinkNum link) const {
    std::vector<std::string> names;
    for (const ObjNum other : ConnectedObjs(link, item_.item)) {
      names.push_back(GetObjDispName(GetLinkDef(link).target, other));
    }
    // An item without connections still gets one line, so its label does not stand alone.
    if (names.empty()) names.push_back(kStrNone.str());
    return names;
  }

  // The first line stands on the label's baseline, or below a label that reaches into its place.
  void PrintLabelled(const std::vector<std::string>& lines) {
    const ui::FontMetrics value = MetricsOf(valueFont_);
    // Measured after the value's font, so that the label's font is the one selected when the
    // label's width is taken below.
    const ui::FontMetrics label = MetricsOf(labelFont_);
    const bool below = !lines.empty() && area_.left + canvas_.TextWidth(label_ + " ") > valueX_;
    // The text with the smaller ascent moves down by the difference. With ascents of 40 for the
    // value and 30 for the label, the label drops by 10 and the value by 0.
    const int labelDrop = below ? 0 : std::max(value.ascent - label.ascent, 0);
    const int valueDrop = below ? label.lineHeight : std::max(label.ascent - value.ascent, 0);
    const int height = std::max(labelDrop + label.lineHeight, valueDrop + value.lineHeight);
    // Room is made for the label and the first line together, so a page break cannot part them.
    MakeRoom(height);
    PrintLabel(y_ + labelDrop);
    if (!lines.empty()) PrintValue(y_ + valueDrop, lines.front());
    y_ += height;
    // Further lines break singly, so a long text can run over several pages; the label is not
    // repeated there.
    for (size_t next = 1; next < lines.size() && !job_.stopped(); ++next) {
      MakeRoom(value.lineHeight);
      PrintValue(y_, lines[next]);
      y_ += value.lineHeight;
    }
    y_ += base_.lineHeight / 4;
  }

  void PrintLabel(int y) {
    canvas_.SetFont(labelFont_);
    PrintCut(canvas_, {area_.left, y}, label_, area_.Width());
  }

  void PrintValue(int y, std::string_view text) {
    canvas_.SetFont(valueFont_);
    PrintCut(canvas_, {valueX_, y}, text, ValueWidth());
  }

  void PrintPicture(FldNum field) {
    const Picture picture = ReadObjPicture(item_, field);
    const ui::Image image = ui::Image::FromDib(picture.dib);
    if (!image) {
      ReportUnprintable(picture.status);
      // Without lines only the label is printed, so the field still shows on the page.
      return PrintLabelled({});
    }
    const int labelHeight = 3 * MetricsOf(labelFont_).lineHeight / 2;
    // The room is that of a whole page under the label, not what is left below y_. The picture's
    // size thus does not depend on where it falls, and MakeRoom moves it to a new page if
    // necessary.
    const ui::Size room{area_.Width(), area_.bottom - bodyTop_ - labelHeight};
    const ui::Size size = PictureSize(image, form_.body[field], room);
    const int height = std::min(size.height, room.height);
    MakeRoom(labelHeight + height);
    PrintLabel(y_);
    y_ += labelHeight;
    // Needed for pictures at actual size, which may exceed the room in both directions.
    const ui::Canvas::Clip clip(canvas_, ui::Rect::At(area_.left, y_, room.width, height));
    canvas_.Draw(ui::Rect::At({area_.left, y_}, size), image);
    y_ += height + base_.lineHeight;
  }

  // An absent picture passes in silence, and the kinds named first cost a message while printing
  // goes on. Any other status stops the job.
  void ReportUnprintable(Picture::Status status) {
    if (status == Picture::kObsolete) {
      ShowPimMsg(kMsgPictureNotPrinted);
    } else if (status == Picture::kUnknown || status == Picture::kPenData) {
      ShowPimMsg(kMsgInternalError);
    } else if (status != Picture::kAbsent) {
      ShowPimMsg(kMsgCannotReadPicture);
      job_.Stop();
    }
  }

  PrtJob& job_;
  ui::Canvas& canvas_;
  const ui::Rect area_;
  // This view and the references around it belong to the caller, so they must outlive the object;
  // PrintFormPages uses it within a single statement.
  const std::string_view title_;
  const ObjRef item_;
  const DetailForm& form_;
  const FldTable& fields_;
  int& pagesSent_;
  ui::FontMetrics base_;  // Of the page header's font.
  int valueX_ = 0;
  int page_ = 0;
  int bodyTop_ = 0;
  int y_ = 0;

  // Of the field that is being printed.
  std::string label_;
  ui::Font labelFont_;
  ui::Font valueFont_;
};

}  // namespace

void PrintFormPages(PrtJob& job, std::string_view title, const FormedObj& formed, int& pagesSent) {
  FormPages(job, title, formed, pagesSent).Print();
}

std::vector<ObjNum> ConnectedObjs(LinkNum link, ObjNum item) {
  // When ReadQualBlock gives no set, the result is empty, just as for an item without connections.
  return GetObjsInOrder(GetLinkDef(link).target, ReadQualBlock(link, item).value_or(ObjSet{}));
}

}  // namespace vantrell
