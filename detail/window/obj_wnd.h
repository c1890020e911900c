// An item window's data block, and what the files of this folder do with it.
//
// The window can be closed while one of its questions is open, say by an agent that deletes the
// item. The block then stays valid, so test IsOpen() after a question and simply stop.
#pragma once

#include <optional>

#include "detail/form/form_view.h"

namespace vantrell {

// The connection field whose add button opened a window.
struct LinkOpener {
  ui::Window frame;
  FldNum field = kNone;

  bool operator==(const LinkOpener&) const = default;
};

struct ObjWndData {
  ObjDraft draft;
  FormNum formNum = kNone;
  DetailForm form;  // What the window is built from; later the view's counts.
  bool isCopy = false;
  std::optional<LinkOpener> opener;

  ui::Frame frame;
  FldEvents events;
  std::optional<FormView> view;
  FldNum focused = kNone;  // The field that has the focus, or had it last; kNone for a button.
  bool saveState = false;  // Save and Cancel are shown, not OK.
  bool modified = false;

  bool IsOpen() const { return static_cast<bool>(frame); }
  FldControl* FocusedControl() const { return view->Control(focused); }
};

// Null for a closed window and for one of another kind.
ObjWndData* FindObjWnd(const ui::Window& frame);
std::vector<ObjWndData*> OpenObjWnds();
void CloseObjWnd(const ObjWndData& wnd);

// fields.cpp: keeping the controls, the draft and the buttons in step.
void BuildObjWnd(ChildSlot& child, ObjWndData& wnd);
void ApplyFormToObjWnd(ObjWndData& wnd, const DetailForm& form);
void ResetObjWnd(ObjWndData& wnd);
void SetObjSaveState(ObjWndData& wnd, bool on);
void SetObjWndFldText(ObjWndData& wnd, FldNum field, std::string_view text);  // As the user's.
void ShowObjWndFld(const ObjWndData& wnd, FldNum field);
void FinishFocusedFld(const ObjWndData& wnd);
void RefreshObjWndCells(const ObjWndData& wnd);

// keys.cpp
bool HandleObjWndKey(ObjWndData& wnd, const ui::KeyDown& key);
void TabToNextCtl(const ObjWndData& wnd, bool backwards);
void FocusFirstCtl(const ObjWndData& wnd);
void FocusFld(const ObjWndData& wnd, FldNum field);  // Nothing happens for one without a control.

// save.cpp
void PressSave(ObjWndData& wnd);
bool MayCloseObjWnd(ObjWndData& wnd);  // Asks whether to save what was changed.

// links.cpp
void SetObjWndLinks(ObjWndData& wnd, FldNum field, const ObjSet& items);
void AddLinkedObj(const ObjWndData& wnd, FldNum field);
bool IsAddingLinkedObj(const ObjWndData& wnd, FldNum field);
void ConnectToOpener(const ObjWndData& wnd, ObjNum added);
void ReleaseOpener(ObjWndData& wnd);
void RefreshLinkFlds(ObjWndData& wnd, ClassNum changed);
void ReloadLinkFld(ObjWndData& wnd, const PIM_LINKASSIGNED& assigned);
void DropDeletedObjs(ObjWndData& wnd, ClassNum category, const ObjSet& items);

// commands.cpp
bool RunObjWndCommand(ChildSlot& child, ObjWndData& wnd, CommandId command);
void QueryObjWndState(const ObjWndData& wnd, ChildState& state);
void DialObjWndFld(const ObjWndData& wnd, FldNum field);

}  // namespace vantrell
