// The widgets behind the controls, for dialogs and panes alike.
#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "platform/ui/controls.h"
#include "platform/ui/dialog_template.h"

class QKeyEvent;

namespace vantrell::ui {

// A scrolling widget that wants the least size it is given, in place of its own large wish.
template <typename Base>
class Modest : public Base {
 public:
  QSize sizeHint() const override { return this->minimumSize().expandedTo({1, 1}); }
};

std::unique_ptr<QWidget> NewPane();
std::unique_ptr<QWidget> NewLabel(std::string_view text, unsigned textFlags);
std::unique_ptr<QWidget> NewButton(Button::Style style, std::string_view text);
std::unique_ptr<QWidget> NewEdit(Edit::Style style);
std::unique_ptr<QWidget> NewSpin();
std::unique_ptr<QWidget> NewList(const res::Node& node);
std::unique_ptr<QWidget> NewCombo(const res::Node& node);

// Keeps a list of text rows at least as tall as `rows` of them, with or without a scroll bar.
void SetLeastRows(QWidget* widget, int rows);
// The greatest height up to `height` at which a list of text rows shows only whole rows, and at
// least one; `height` itself for another widget.
int WholeRowsHeight(const QWidget* widget, int height);

// False for a widget that is no pane.
bool SetPaneBackground(QWidget* widget, std::optional<Color> background);

// The text of an edit, a spin control or a combo box; nothing, or false, for another widget.
std::optional<QString> EditText(QWidget* widget);
bool SetEditText(QWidget* widget, const QString& text);
// Makes the edit line inside a widget keep to our character set and to Edit::SetLimit().
void GuardEditLine(QWidget* widget);

// Alt with a character that no shortcut took: a mnemonic that names no control, or one that is
// hidden or disabled. It beeps and types nothing.
bool IsMissedMnemonic(const QKeyEvent& event);

// The controls of a template, in one widget that belongs to `parent`.
QWidget* BuildControls(const res::Node& node, QWidget* parent);
// Puts the controls inside a dialog into the order in which its layouts hold them.
void SetTabOrder(QWidget* dialog);

// The window over which the next dialog opens, if there is one.
QWidget* TopWindow();
// The modal dialog or box on top, while one is open.
QWidget* TopDialog();
void SetMainWidget(QWidget* widget);

}  // namespace vantrell::ui
