// The controls of the fields that are shown as text.
#include "detail/controls/control_kinds.h"
#include "detail/controls/phone_box.h"
#include "detail/draft/draft_values.h"
#include "platform/ui/canvas.h"
#include "resources/commands.h"

namespace vantrell {
namespace {

// A calculation is worked out anew on each call, and other fields come from the draft's text.
std::string ShownText(const FldSite& site) {
  if (site.Desc().Is(FldType::kCalculation)) return RecalcFld(site.draft, site.field);
  return site.draft.texts.Text(site.field);
}

// Stored text with a line break needs an edit of many lines, however little room it has.
bool NeedsManyLines(const FldSite& site) {
  return site.Desc().Is(FldType::kText) &&
         (site.Placement().size.height > 1 ||
          ShownText(site).find_first_of("\r\n") != std::string::npos);
}

// Typing goes into the draft through Store() as it happens. Finish() then tidies the draft's
// value, and Show() brings the result back into the edit.
class TextBox : public FldControl {
 public:
  explicit TextBox(const FldSite& site)
      : FldControl(site),
        edit_(ui::Edit::Create(site.sheet, site.Bounds(),
                               NeedsManyLines(site) ? ui::Edit::kManyLines : ui::Edit::kOneLine)) {
    window_ = edit_;
    edit_.SetFont(site.ValueFont());
    edit_.SetColors(site.ValueColor(), std::nullopt);
    edit_.SetLimit(site.Desc().maxLength);
    edit_.SetReadOnly(site.IsReadOnly());
    // A read-only text of one line looks like plain print. One with many lines keeps its border.
    if (site.IsReadOnly() && site.Desc().Is(FldType::kText) && !edit_.HasManyLines()) {
      edit_.SetBorder(false);
    }
    edit_.On(ui::Notice::kCommand, [this] { Store(edit_.Text()); });
    site_.TellOfFocus(edit_);
    if (TakesArithmetic()) {
      edit_.OnEvent([this](const ui::Event& event) {
        if (std::holds_alternative<ui::DoubleClick>(event)) site_.events.left(site_.field);
        // The edit still needs the double click for its own use.
        return false;
      });
    }
  }

  void Show() override {
    const std::string text = ShownText(site_);
    // Setting the same text again would throw the caret back to the start.
    if (text == edit_.Text()) return;
    edit_.SetText(text);
    edit_.Select({0, 0});
  }

  void Enter() override {
    // In a long text the next key typed would replace everything, so there the selection is left
    // as it is.
    if (!edit_.HasManyLines()) edit_.SelectAll();
  }

  void Finish() override {
    // Both branches change the draft and not the edit, which is why Show() must follow. A date
    // that serves as an operand of a calculation is not tidied here.
    if (TakesArithmetic()) {
      EvalDraftExpr(site_.draft, site_.field);
    } else if (site_.Desc().Is(FldType::kDate) && !IsCalcOperand(site_.draft, site_.field)) {
      TidyDraftDate(site_.draft, site_.field);
    }
    Show();
  }

  ui::Edit CurrentEdit() const override { return edit_; }

 protected:
  const ui::Edit edit_;

 private:
  bool TakesArithmetic() const {
    return site_.Desc().Is(FldType::kNumber) || site_.Desc().Is(FldType::kCurrency);
  }
};

// Adds the template to a text box. box_ shares the edit that the base class has made, and its
// handler refers to box_, so both must live as long as the control.
class TelephoneBox : public TextBox {
 public:
  explicit TelephoneBox(const FldSite& site)
      : TextBox(site),
        box_{edit_, PhoneMaskFor(site.Desc().maxLength), [this] { Store(edit_.Text()); },
             [this] { site_.events.dial(site_.field); }} {
    // Without the handler a read-only number is neither laid into the template nor dialed by a
    // double click.
    if (site.IsReadOnly()) return;
    edit_.OnEvent([this](const ui::Event& event) { return NEWPHONEBOXWNDPROC(box_, event); });
  }

  // The box places its caret of one character when the focus arrives, and selecting all would undo
  // that.
  void Enter() override {}

  // What was dropped or pasted from a file has been laid into the template by now.
  void Finish() override {
    // Writes the edit's text to the draft directly, because fitting it to the template does not
    // call `changed`. Where Exact() returns something for the field, the draft's text is left
    // alone.
    if (site_.draft.Exact(site_.field) == nullptr)
      site_.draft.texts.SetText(site_.field, edit_.Text());
  }

  void RunEditCmd(CommandId command) override {
    // The phone commands write to the edit without asking whether it is read-only, so they must
    // not be reached here.
    if (site_.IsReadOnly()) return TextBox::RunEditCmd(command);
    switch (command) {
      case kCmdCut: return CutPhoneText(box_);
      case kCmdPaste: return PastePhoneText(box_);
      case kCmdClear: return ClearPhoneText(box_);
      default: TextBox::RunEditCmd(command);
    }
  }

 private:
  const PhoneBox box_;
};

// Read-only whatever the site says, as its text is a result. Finish() is inherited and, for a
// calculation, comes down to Show(), which works the value out again.
class CalcBox : public TextBox {
 public:
  explicit CalcBox(const FldSite& site) : TextBox(site) {
    edit_.SetReadOnly(true);
    edit_.SetBorder(false);
  }

  void Enter() override {}
};

// A label, which takes no input and so offers no tab stop. A hidden field still has its window and
// still gets its text, but is not shown.
class StaticBox : public FldControl {
 public:
  explicit StaticBox(const FldSite& site) : FldControl(site) {
    window_ = ui::Label::Create(site.sheet, site.Bounds(), ui::kWordWrap);
    window_.SetFont(site.ValueFont());
    window_.SetColors(site.ValueColor(), ui::SystemColor(ui::Role::kWindow));
    if (site.Desc().Has(kFldHidden)) window_.Show(false);
  }

  void Show() override { window_.SetText(ShownText(site_)); }
  std::vector<ui::Window> TabStops() const override { return {}; }
};

}  // namespace

std::shared_ptr<FldControl> CreateTextBox(const FldSite& site) {
  return std::make_shared<TextBox>(site);
}

std::shared_ptr<FldControl> CreateTelephoneBox(const FldSite& site) {
  return std::make_shared<TelephoneBox>(site);
}

std::shared_ptr<FldControl> CreateCalcBox(const FldSite& site) {
  return std::make_shared<CalcBox>(site);
}

std::shared_ptr<FldControl> CreateStaticBox(const FldSite& site) {
  return std::make_shared<StaticBox>(site);
}

}  // namespace vantrell
