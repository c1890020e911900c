// The controls of check boxes and radio groups.
#include <algorithm>

#include "detail/controls/control_kinds.h"
#include "engine/schema/fields.h"
#include "platform/os/text.h"

namespace vantrell {
namespace {

bool IsLocked(const FldDesc& desc) {
  return desc.Has(kFldReadOnly) || desc.Has(kFldStatic);
}

ui::Button CreateButton(const FldSite& site, ui::Button::Style style) {
  const ui::Button button =
      ui::Button::Create(site.sheet, site.Bounds(), style, DoubleAmpersands(site.Desc().name));
  button.SetId(site.field);
  button.SetFont(site.ValueFont());
  button.SetColors(FormLabelColor(site.form, site.field), std::nullopt);
  button.Enable(!IsLocked(site.Desc()));
  return button;
}

class CheckBox : public FldControl {
 public:
  explicit CheckBox(const FldSite& site)
      : FldControl(site), button_(CreateButton(site, ui::Button::kCheck)) {
    window_ = button_;
    site_.TellOfFocus(button_);
    button_.On(ui::Notice::kCommand, [this] {
      site_.draft.Check(site_.field, button_.Checked());
      site_.events.changed(site_.field);
    });
  }

  void Show() override { button_.Check(site_.draft.IsChecked(site_.field)); }

 private:
  const ui::Button button_;
};

// A frame with one radio button for each field that ListRadioBtns() gives. The group and its
// buttons are separate fields: the draft keeps a check for each button's field, while focus and
// changes are reported for the group's.
class RadioBox : public FldControl {
 public:
  explicit RadioBox(const FldSite& site) : FldControl(site) {
    window_ = CreateButton(site, ui::Button::kGroupFrame);
    for (const FldNum field : ListRadioBtns(site.draft.Fields(), site.field)) AddButton(field);
  }

  void Show() override {
    for (const ui::Button& button : buttons_) button.Check(site_.draft.IsChecked(button.Id()));
  }

  std::vector<ui::Window> TabStops() const override {
    if (buttons_.empty()) return {};
    // Tab sees the group as one stop: the button that has the focus, else the checked one, else
    // the first.
    auto stop = std::ranges::find_if(buttons_, &ui::Button::HasFocus);
    if (stop == buttons_.end()) stop = std::ranges::find_if(buttons_, &ui::Button::Checked);
    return {stop != buttons_.end() ? *stop : buttons_.front()};
  }

 private:
  void AddButton(FldNum field) {
    FldSite place = site_;
    place.field = field;
    const ui::Button button = CreateButton(place, ui::Button::kRadio);
    if (IsLocked(site_.Desc())) button.Enable(false);
    // Called on the member and not on place, because the handlers keep a pointer to the site and
    // place ends with this method. It also makes the events name the group's field.
    site_.TellOfFocus(button);
    button.On(ui::Notice::kCommand, [this, field] { Choose(field); });
    // The size is taken before the push_back() below, so it is this button's own index.
    button.OnEvent([this, index = buttons_.size()](const ui::Event& event) {
      return Match(event, [&](const ui::KeyDown& key) { return MoveByArrow(index, key.key); });
    });
    buttons_.push_back(button);
  }

  void Choose(FldNum field) {
    // Has to be read before Check() overwrites it; choosing the button that is already checked
    // then reports no change.
    const bool isChange = !site_.draft.IsChecked(field);
    site_.draft.Check(field, true);
    Show();
    if (isChange) site_.events.changed(site_.field);
  }

  bool MoveByArrow(size_t from, ui::Key key) {
    const bool back = key == ui::Key::kLeft || key == ui::Key::kUp;
    if (!back && key != ui::Key::kRight && key != ui::Key::kDown) return false;
    // Going back adds size - 1, so that the unsigned index never drops below zero: of 3 buttons, 0
    // goes to (0 + 2) % 3 = 2, and 2 goes to 1.
    const size_t step = back ? buttons_.size() - 1 : 1;
    size_t to = from;
    do {
      // Disabled buttons are passed over, and coming round to the start ends the loop when no
      // other button is enabled.
      to = (to + step) % buttons_.size();
    } while (to != from && !buttons_[to].IsEnabled());
    buttons_[to].SetFocus();
    Choose(buttons_[to].Id());
    return true;
  }

  std::vector<ui::Button> buttons_;
};

}  // namespace

std::shared_ptr<FldControl> CreateCheckBox(const FldSite& site) {
  return std::make_shared<CheckBox>(site);
}

std::shared_ptr<FldControl> CreateRadioBox(const FldSite& site) {
  return std::make_shared<RadioBox>(site);
}

}  // namespace vantrell
