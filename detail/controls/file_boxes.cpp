// The controls of Data File and Excel Cell fields: a titled box around edits and buttons.
#include "detail/controls/file_boxes.h"

#include "detail/controls/control_kinds.h"
#include "detail/data_files.h"
#include "detail/hooks.h"
#include "engine/schema/fields.h"
#include "platform/os/code_page.h"
#include "platform/ui/canvas.h"
#include "resources/messages/item_window.h"
#include "resources/strings/item_window.h"
#include "shell/choosers.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

using ui::Rect;

// The parts lie on a grid of quarter characters and eighth lines that is stretched over the box.
constexpr ui::Size kDataFileGrid{118, 46};
// Positions are in units of the grid, not pixels; Place() converts them for the actual size of the
// box.
constexpr Rect kDataFileTitleAt = Rect::At(0, 1, 118, 11);
constexpr Rect kPathLabelAt = Rect::At(3, 13, 24, 13);
constexpr Rect kPathAt = Rect::At(30, 13, 83, 13);
constexpr Rect kViewAt = Rect::At(5, 29, 52, 14);
constexpr Rect kSelectFileAt = Rect::At(61, 29, 52, 14);

constexpr ui::Size kCellGrid{144, 76};
constexpr Rect kCellTitleAt = Rect::At(0, 1, 144, 11);
constexpr Rect kValueLabelAt = Rect::At(2, 13, 28, 12);
constexpr Rect kValueAt = Rect::At(33, 13, 108, 12);
constexpr Rect kFileLabelAt = Rect::At(2, 27, 28, 13);
constexpr Rect kFileAt = Rect::At(33, 27, 106, 13);
constexpr Rect kCellLabelAt = Rect::At(2, 43, 28, 13);
constexpr Rect kCellAt = Rect::At(33, 43, 106, 13);
constexpr Rect kSelectWorkbookAt = Rect::At(47, 59, 50, 14);

// A bordered pane with a title, to which derived classes add labels, edits and buttons in their
// constructors. The order of their AddEdit() and AddButton() calls is the order of TabStops().
// current_ follows the focus among these stops, so that the edit commands of FldControl reach the
// edit last used.
class CompositeBox : public FldControl {
 public:
  CompositeBox(const FldSite& site, ui::Size grid, const Rect& titleAt)
      : FldControl(site), grid_(grid) {
    const ui::Pane pane = ui::Pane::Create(site.sheet, site.Bounds());
    window_ = pane;
    pane.SetBorder(true);
    pane.SetColors(std::nullopt, ui::SystemColor(ui::Role::kWindow));
    pane.OnEvent([this](const ui::Event& event) {
      // A click on the bare pane goes to the first stop, so a derived class must add at least one;
      // front() of an empty vector is undefined.
      return Match(event, [&](const ui::MouseDown&) { stops_.front().SetFocus(); });
    });
    AddLabel(titleAt, site.Desc().name, ui::kAlignCenter);
  }

  std::vector<ui::Window> TabStops() const override { return stops_; }
  void Enter() override { current_.SelectAll(); }
  ui::Edit CurrentEdit() const override { return current_; }

 protected:
  ui::Label AddLabel(const Rect& at, std::string_view text, unsigned align = ui::kAlignRight) {
    const ui::Label label = ui::Label::Create(window_, Place(at), align | ui::kAlignMiddle);
    label.SetFont(site_.ValueFont());
    label.SetColors(site_.ValueColor(), std::nullopt);
    label.SetText(text);
    return label;
  }

  ui::Edit AddEdit(ui::ControlId id, const Rect& at, size_t limit, ui::Action changed) {
    const ui::Edit edit = ui::Edit::Create(window_, Place(at));
    edit.SetLimit(static_cast<int>(limit));
    edit.SetReadOnly(site_.IsReadOnly());
    edit.SetColors(site_.ValueColor(), std::nullopt);
    AddStop(id, edit, edit, std::move(changed));
    edit.SetFont(Plain(site_.ValueFont()));
    return edit;
  }

  ui::Button AddButton(ui::ControlId id, const Rect& at, std::string_view text,
                       ui::Action pressed) {
    const ui::Button button = ui::Button::Create(window_, Place(at), ui::Button::kPush, text);
    // The empty edit clears current_ when the button gets the focus, so that edit commands do not
    // act on an edit that was left before.
    AddStop(id, button, {}, std::move(pressed));
    button.SetFont(site_.ValueFont());
    return button;
  }

  // Lets the user choose the file that an edit names; false when the edit stays as it was.
  static bool ChooseFileInto(const ui::Edit& edit, ChooserUse use, std::string_view filter,
                             size_t limit) {
    Path path = os::PathFromText(edit.TrimmedText());
    if (!PickFile(path, use, filter) || !edit) return false;
    const auto [text, exact] = os::Utf8ToAnsi(path.native());
    // A path that the ANSI code page cannot hold exactly, or that is too long, is refused whole,
    // since a shortened or altered path would name another file. The limit counts the converted
    // bytes: an accented letter that takes two bytes in UTF-8 takes one in code page 1252.
    if (!exact || text.size() > limit) {
      ShowPimMsg(kMsgPathNotStorable, os::PathText(path));
      return false;
    }
    SetPath(edit, text);
    return true;
  }

  // A path too long for its edit shows its end, the name of the file, rather than its first
  // directories.
  static void SetPath(const ui::Edit& edit, std::string_view path) {
    edit.SetText(path);
    const int end = static_cast<int>(path.size());
    edit.Select({end, end});
  }

  static ui::Font Plain(ui::Font font) {
    font.bold = false;
    return font;
  }

 private:
  Rect Place(const Rect& at) const {
    // The inset leaves room for the pane's border.
    const ui::Size box = site_.Bounds().Inset(1, 1).Extent();
    // Multiplying comes first because the division drops the fraction: 30 / 118 alone would be 0.
    // In an inner box 236 wide, kPathAt runs from 30 * 236 / 118 = 60 to 113 * 236 / 118 = 226.
    // Edges are scaled rather than widths, so parts that share an edge on the grid share it on the
    // screen.
    return {at.left * box.width / grid_.width, at.top * box.height / grid_.height,
            at.right * box.width / grid_.width, at.bottom * box.height / grid_.height};
  }

  void AddStop(ui::ControlId id, const ui::Window& stop, const ui::Edit& edit, ui::Action command) {
    stop.SetId(id);
    stop.On(ui::Notice::kCommand, std::move(command));
    stop.On(ui::Notice::kFocused, [this, edit] {
      current_ = edit;
      site_.events.focused(site_.field);
    });
    stops_.push_back(stop);
  }

  const ui::Size grid_;
  std::vector<ui::Window> stops_;
  ui::Edit current_;
};

class DataFileBox : public CompositeBox {
 public:
  explicit DataFileBox(const FldSite& site) : CompositeBox(site, kDataFileGrid, kDataFileTitleAt) {
    AddLabel(kPathLabelAt, kStrFileLabel);
    path_ = AddEdit(kDataFilePath, kPathAt, kMaxDataFilePath, [this] { TakePath(); });
    RefuseUnfitPastes(path_);
    // Works in a read-only field too, unlike the Select button; only an empty path disables it.
    view_ = AddButton(kDataFileView, kViewAt, kStrViewButton,
                      [this] { ViewDataFile(os::PathFromText(path_.TrimmedText())); });
    AddButton(kDataFileSelect, kSelectFileAt, kStrSelectButton, [this] {
      if (ChooseFileInto(path_, ChooserUse::kDataFile, kStrDataFileFilter, kMaxDataFilePath))
        TakePath();
    }).Enable(!site.IsReadOnly());
  }

  void Show() override {
    SetPath(path_, site_.draft.texts.Text(site_.field));
    EnableView();
  }

 private:
  void EnableView() const { view_.Enable(!path_.TrimmedText().empty()); }
  void TakePath() const {
    EnableView();
    // The draft gets the text untrimmed, though viewing trims it. A path of three spaces is stored
    // as typed while the View button stays disabled.
    Store(path_.Text());
  }

  ui::Edit path_;
  ui::Button view_;
};

// For kData the result points into the reply itself, so it must be used while the reply exists.
// The other outcomes give fixed texts, and kFailed shares the last return with any value that the
// switch does not name.
std::string_view ReplyText(const CellReply& reply) {
  switch (reply.outcome) {
    case CellReply::kData: return reply.text;
    case CellReply::kNotText: return kStrCellNotText;
    case CellReply::kFileNotFound: return kStrCellNoFile;
    case CellReply::kBadReference: return kStrCellBadReference;
    case CellReply::kFailed: break;
  }
  return kStrCellFailed;
}

// Shows a cell of a workbook. The draft gets the file and the cell reference from the two edits,
// while the value label is filled by the answer to Refresh() and is never written to the draft
// from here.
class CellBox : public CompositeBox {
 public:
  explicit CellBox(const FldSite& site) : CompositeBox(site, kCellGrid, kCellTitleAt) {
    AddLabel(kValueLabelAt, kStrValueLabel);
    value_ = AddLabel(kValueAt, {}, ui::kAlignLeft);
    value_.SetId(kCellValueText);
    value_.SetFont(Plain(site.ValueFont()));
    AddLabel(kFileLabelAt, kStrFileLabel);
    file_ = AddEdit(kCellFile, kFileAt, kMaxCellFile, [this] { TakeTexts(); });
    RefuseUnfitPastes(file_);
    AddLabel(kCellLabelAt, kStrCellLabel);
    cell_ = AddEdit(kCellReference, kCellAt, kMaxCellRef, [this] { TakeTexts(); });
    AddButton(kCellSelect, kSelectWorkbookAt, kStrSelectButton, [this] {
      if (ChooseFileInto(file_, ChooserUse::kCellFile, kStrWorkbookFilter, kMaxCellFile))
        TakeTexts();
    }).Enable(!site.IsReadOnly());
  }

  void Show() override {
    const CellValue value = site_.draft.Cell(site_.field);
    SetPath(file_, value.file);
    cell_.SetText(value.cell);
    // A copy shows the stored value as the item that it copies does.
    const bool stored = site_.draft.KnownCell(site_.field) != nullptr;
    // A new item without a stored cell starts blank instead of complaining about parts that the
    // user has not had a chance to fill in. Otherwise the label names the missing part, or stays
    // empty until Refresh() when both are there.
    value_.SetText(site_.draft.IsNew() && !stored ? "" : WhatIsMissing());
  }

  void Refresh() override {
    if (!WhatIsMissing().empty()) return;
    // Set before the request, so that an answer arriving during the call is not overwritten by
    // this text.
    value_.SetText(kStrCellAccessing);
    // The callback captures the label and not this, so it does not reach into the CellBox when the
    // answer comes.
    const bool started = detailHooks.ddeOpenWorkbook(
        Typed(), [label = value_](const CellReply& reply) { label.SetText(ReplyText(reply)); });
    if (!started) value_.SetText(kStrCellFailed);
  }

 private:
  CellValue Typed() const { return {file_.TrimmedText(), cell_.TrimmedText()}; }

  std::string_view WhatIsMissing() const {
    // The file is tested first, so with both edits empty the message is about the file. Typed()
    // trims, which makes an edit with only spaces count as empty.
    if (Typed().file.empty()) return kStrCellNoFile;
    return Typed().cell.empty() ? kStrCellNotSpecified.text : std::string_view();
  }

  void TakeTexts() const {
    site_.draft.SetCell(site_.field, Typed());
    // The value shown belonged to the earlier file and cell, so it is replaced by the name of the
    // missing part, or by nothing when both are given. No new request is made here.
    value_.SetText(WhatIsMissing());
    site_.events.changed(site_.field);
  }

  ui::Label value_;
  ui::Edit file_;
  ui::Edit cell_;
};

}  // namespace

std::shared_ptr<FldControl> CreateDataFileBox(const FldSite& site) {
  return std::make_shared<DataFileBox>(site);
}

std::shared_ptr<FldControl> CreateCellBox(const FldSite& site) {
  return std::make_shared<CellBox>(site);
}

}  // namespace vantrell
