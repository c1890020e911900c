// The control of one field of a form. It shows that field of a draft and writes what the user
// does straight back into it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "detail/draft/obj_draft.h"
#include "platform/os/hook.h"
#include "platform/ui/controls.h"
#include "schema/forms/form_layout.h"
#include "shell/child_window.h"

namespace vantrell {

// What controls tell their owner and ask of it. Any may be left unset.
struct FldEvents {
  Hook<void(FldNum)> changed;
  Hook<void(FldNum)> focused;
  Hook<void(FldNum)> left;
  Hook<void(FldNum)> dial;
  Hook<void(bool backwards)> tab;  // The Tab key closed a connection picker.
  Hook<void(FldNum, const ObjSet&)> setLinks;
  Hook<void(FldNum)> addLinkedObj;
  Hook<bool(FldNum)> isAddingLinkedObj;
};

// Where a control stands. All that it refers to outlives the control.
struct FldSite {
  ObjDraft& draft;
  const DetailForm& form;
  const FormRects& rects;
  const FldEvents& events;
  ui::Pane sheet;
  FldNum field;

  const FldDesc& Desc() const { return draft.Fields()[field]; }
  const LytCtl& Placement() const { return form.body[field]; }
  ui::Rect Bounds() const;
  ui::Font ValueFont() const;
  ui::Color ValueColor() const;
  bool IsReadOnly() const { return Desc().Has(kFldReadOnly); }
  void TellOfFocus(const ui::Window& control) const;
};

// A form's white and black stand for those of the host's theme, as long as they go together.
ui::Color FormBackground(const LytHdr& header);
ui::Color FormLabelColor(const DetailForm& form, FldNum field);
ui::Rect ToUiRect(const FormRect& rect);

class FldControl {
 public:
  explicit FldControl(FldSite site) : site_(std::move(site)) {}
  FldControl(const FldControl&) = delete;
  virtual ~FldControl() = default;

  const ui::Window& window() const { return window_; }

  // Shows what the draft holds now.
  virtual void Show() = 0;
  // The windows that Tab goes through, disabled ones included.
  virtual std::vector<ui::Window> TabStops() const { return {window_}; }
  // The focus has come by the keyboard.
  virtual void Enter() {}
  // Brings what was typed into its final form, as leaving the field does.
  virtual void Finish() {}
  // Asks again for what comes from outside the database.
  virtual void Refresh() {}

  // The edit that has, or last had, the focus in this control; empty for other kinds.
  virtual ui::Edit CurrentEdit() const { return {}; }
  // Cut, Copy, Paste, Clear, Copy To and Paste From.
  virtual void QueryObjEditCmds(ChildState& state) const;
  virtual void RunEditCmd(CommandId command);

 protected:
  // Hands the draft a text that the user has made.
  void Store(std::string_view text) const;

  const FldSite site_;
  ui::Window window_;
};

// The control lives at least as long as its window. A radio group makes its buttons too.
std::shared_ptr<FldControl> CreateFldControl(const FldSite& site);

}  // namespace vantrell
