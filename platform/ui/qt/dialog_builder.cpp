// Turns a template into widgets and layouts.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include "platform/ui/canvas.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/widgets.h"

namespace vantrell::ui {
namespace {

using res::Node;

// Pixels between neighbouring items in the box, form and grid layouts; half of it stands above a
// row of buttons.
constexpr int kSpacing = 8;
constexpr int kShortChars = 12;  // An edit or a combo box up to this wide does not grow.
constexpr int kDefaultChars = 26;
constexpr int kDefaultListLines = 10;
constexpr int kDefaultSpinChars = 4;
constexpr int kButtonFrame = 4;  // The two edges of a push button.

// A width of 0 means that the template gives none, so such an edit is not short. A width of 12 is
// short and 13 is not; a spin control is short whatever its width.
bool IsShort(const Node& node) {
  return node.kind == Node::kSpin || (node.width > 0 && node.width <= kShortChars);
}

// Whether a node has use for spare room.
bool Grows(const Node& node, Qt::Orientation way) {
  // The answer decides the stretch factors and whether a layout needs empty filler. A container
  // grows if something inside it does, so the default case recurses; a kind without children ends
  // there as false.
  const bool across = way == Qt::Horizontal;
  if (node.Has(Node::kGrow)) return true;
  switch (node.kind) {
    case Node::kList:
    case Node::kArea: return true;
    case Node::kEdit: return across ? !IsShort(node) : node.height > 1;
    case Node::kCombo: return across && !IsShort(node);
    case Node::kLabel: return across && node.width > kShortChars;
    case Node::kProgress:
    case Node::kPanel: return across;
    // Looks at the first child without a check, so a group must have one.
    case Node::kGroup: return across || Grows(node.children.front(), way);
    default:
      return std::ranges::any_of(node.children, [&](const Node& in) { return Grows(in, way); });
  }
}

bool HasStretch(const Node& node) {
  return std::ranges::count(node.children, Node::kStretch, &Node::kind) != 0;
}

// Relies on the order of the kinds: whatever is declared between kButton and kCombo counts as a
// control that can take a label.
bool TakesFocus(const Node& node) {
  return node.kind >= Node::kButton && node.kind <= Node::kCombo;
}

// A control's place in a layout. A list takes as many whole rows as its room holds and leaves the
// rest empty below it, so that however the dialog stretches no row shows cut.
class WholeRowsItem : public QWidgetItemV2 {
 public:
  explicit WholeRowsItem(QWidget* widget, Qt::Alignment alignment = {}) : QWidgetItemV2(widget) {
    setAlignment(alignment);
  }

  // The layout still reckons with the whole room; only the widget inside it is made lower, to the
  // height that WholeRowsHeight gives.
  void setGeometry(const QRect& room) override {
    QRect shown = room;
    shown.setHeight(WholeRowsHeight(widget(), room.height()));
    QWidgetItemV2::setGeometry(shown);
  }
};

bool CanTakeFocus(const QWidget& widget) {
  return widget.isVisible() && widget.isEnabled() && widget.focusPolicy() & Qt::TabFocus;
}

// A label's mnemonic leads to its control or, when that is hidden or disabled, to the next one
// beside it that can take the focus: to the minute of a time whose hour is not shown, say.
bool LeadOn(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Shortcut) return false;
  QWidget* control = static_cast<QLabel*>(watched)->buddy();
  // A label that is still its own buddy has met no control yet, so there is nothing to lead on
  // from.
  if (!control || control == watched || CanTakeFocus(*control)) return false;
  const QWidget* beside = control->parentWidget();
  // The focus chain is a ring, so the walk ends back at the control if nothing fits. The focus
  // then stays where it was.
  for (QWidget* next = control->nextInFocusChain(); next != control;
       next = next->nextInFocusChain()) {
    if (beside->isAncestorOf(next) && CanTakeFocus(*next)) {
      next->setFocus(Qt::ShortcutFocusReason);
      break;
    }
  }
  return true;
}

// Walks the template depth first: Build makes one widget, and Configure lays out its children by
// calling Build again. Labels and controls find each other through state kept between these calls:
// a label with a mnemonic waits in label_ until the next control takes it, so the order of the
// nodes matters.
class Builder {
 public:
  // Widths in characters are measured in the root's font, also for a widget that turns bold. The
  // button group belongs to the root and so outlives the builder.
  explicit Builder(QWidget* root) : measures_(root->font()), radios_(new QButtonGroup(root)) {}

  QWidget* Build(const Node& node, QWidget* parent) {
    // From here the parent owns the widget.
    QWidget* widget = NewWidget(node).release();
    widget->setParent(parent);
    if (node.Has(Node::kBold)) widget->setFont(ToQt(Font{.bold = true}));
    const std::shared_ptr<Peer> peer = node.id != 0 ? Attach(widget) : nullptr;
    if (peer) peer->id = node.id;
    // The label is taken before Hide runs, since Hide reaches the label through the peer. It is
    // also taken before Configure, so that nothing built inside can claim it first.
    if (TakesFocus(node)) {
      TakeLabel(widget, peer.get());
      lastControl_ = widget;
    }
    Configure(node, widget);
    if (node.Has(Node::kHidden)) Hide(widget, peer.get());
    return widget;
  }

 private:
  static std::unique_ptr<QWidget> NewWidget(const Node& node) {
    // The width above which a label wraps is the one above which Grows lets it widen.
    const unsigned labelFlags = (node.height > 1 ? kAlignLeft : kAlignMiddle) |
                                (node.Has(Node::kCentered) ? kAlignCenter : kAlignLeft) |
                                (node.width > kShortChars ? kWordWrap : kAlignLeft);
    switch (node.kind) {
      case Node::kGroup: return NewButton(Button::kGroupFrame, node.text);
      case Node::kRule: return std::make_unique<QFrame>();
      case Node::kLabel: return NewLabel(node.text, labelFlags);
      case Node::kButton: return NewButton(Button::kPush, node.text);
      case Node::kCheck: return NewButton(Button::kCheck, node.text);
      case Node::kRadio: return NewButton(Button::kRadio, node.text);
      case Node::kEdit: return NewEdit(node.height > 1 ? Edit::kManyLines : Edit::kOneLine);
      case Node::kSpin: return NewSpin();
      case Node::kList: return NewList(node);
      case Node::kCombo: return NewCombo(node);
      case Node::kProgress: return std::make_unique<QProgressBar>();
      case Node::kArea: return NewPane();
      default: return std::make_unique<QWidget>();
    }
  }

  // The casts here are unchecked and rest on the type that NewWidget chose for the same kind;
  // change the two together.
  void Configure(const Node& node, QWidget* widget) {
    switch (node.kind) {
      case Node::kColumn: return LayBox(node, widget, Qt::Vertical);
      case Node::kRow:
      case Node::kButtons: return LayBox(node, widget, Qt::Horizontal);
      case Node::kForm: return LayForm(node, widget);
      case Node::kGrid: return LayGrid(node, widget);
      case Node::kGroup:
      case Node::kChoice: return LayGroup(node, widget);
      // A panel gets an empty layout without margins. Its width and height, like those of an area,
      // are pixels and not characters.
      case Node::kPanel: Bare(new QVBoxLayout(widget)); [[fallthrough]];
      case Node::kArea: return widget->setMinimumSize(node.width, node.height);
      case Node::kRule:
        return static_cast<QFrame*>(widget)->setFrameStyle(QFrame::HLine | QFrame::Sunken);
      case Node::kLabel: return ConfigureLabel(node, static_cast<QLabel*>(widget));
      case Node::kButton:
        // Room for a longer text that the program may give it, so that nothing moves then.
        widget->setMinimumWidth(std::max(CharsWide(node.width), RoomyWidth(*widget)));
        return Button(PeerOf(widget)).SetDefault(node.Has(Node::kDefault));
      // The group is the one of the innermost kGroup or kChoice being built, or the root's.
      case Node::kRadio: return radios_->addButton(static_cast<QAbstractButton*>(widget));
      case Node::kEdit:
      case Node::kSpin:
      case Node::kCombo: return ConfigureEdit(node, widget);
      case Node::kList: return ConfigureList(node, widget);
      case Node::kProgress:
        static_cast<QProgressBar*>(widget)->setValue(0);
        return widget->setMinimumWidth(CharsWide(node.width > 0 ? node.width : 45));
      default: return;
    }
  }

  template <typename Layout>
  static Layout* Bare(Layout* layout) {
    layout->setContentsMargins({});
    layout->setSpacing(kSpacing);
    return layout;
  }

  void LayBox(const Node& node, QWidget* widget, Qt::Orientation way) {
    const bool across = way == Qt::Horizontal;
    auto* box =
        Bare(new QBoxLayout(across ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, widget));
    // Something in the box takes the spare room already, so no filler is added further down.
    const bool filled = Grows(node, way) || HasStretch(node);
    if (node.kind == Node::kButtons) {
      box->setContentsMargins(0, kSpacing / 2, 0, 0);
      // Pushes the buttons to the right end of the row.
      if (!filled) box->addStretch(1);
    }
    // Buttons are as wide as their column only in a column of their own.
    const bool narrowButtons = !across && Grows(node, Qt::Horizontal);
    for (const Node& child : node.children) {
      if (child.kind == Node::kStretch) {
        // With factor 0 the gap leaves the spare room to the children that grow; with nothing
        // growing, it takes the room itself.
        box->addStretch(Grows(node, way) ? 0 : 1);
        continue;
      }
      // Keeps a row of buttons at the bottom of a column that has nothing else to fill it.
      if (!across && !filled && child.kind == Node::kButtons) box->addStretch();
      // In a column with an edit of 26 characters, which grows, a button stays at its own width on
      // the left. In a column of buttons alone nothing grows, so each one fills the width. Short
      // edits, combo boxes and spin controls stay on the left in either case.
      const bool atLeft =
          !across && (child.kind == Node::kButton ? narrowButtons
                      : TakesFocus(child)         ? IsShort(child) && child.kind != Node::kList
                                                  : false);
      box->addItem(
          new WholeRowsItem(Build(child, widget), atLeft ? Qt::AlignLeft : Qt::Alignment()));
      // Stretches count as items too, so the index comes from the box and not from the number of
      // children.
      box->setStretch(box->count() - 1, Grows(child, way) ? 1 : 0);
    }
    // A label that ends a row, as in "When [5] &items are visible.", leads back to its control.
    if (across && label_ && label_->parentWidget() == widget && lastControl_ &&
        lastControl_->parentWidget() == widget) {
      // Only the mnemonic is tied here. The peer is not told of the label, so hiding the control
      // leaves the label shown.
      label_->setBuddy(lastControl_);
      label_ = nullptr;
    }
    // A column that ends in buttons had its filler put before them; another one after them would
    // lift them off the bottom.
    const bool endsInButtons =
        !node.children.empty() && node.children.back().kind == Node::kButtons;
    if (!filled && node.kind != Node::kButtons && (across || !endsInButtons)) box->addStretch();
  }

  void LayForm(const Node& node, QWidget* widget) {
    auto* form = Bare(new QFormLayout(widget));
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Children come in pairs, a label and then its control, so their number must be even.
    for (size_t i = 0; i < node.children.size(); i += 2) {
      const Node& control = node.children[i + 1];
      auto* label = static_cast<QLabel*>(Build(node.children[i], widget));
      // Set after the label is built, because ConfigureLabel sets the same fields. This also makes
      // a label without a mnemonic wait for its control.
      label_ = label;
      // When the field is a container, the first control in it takes the label, but hiding that
      // control alone must not hide the label of the whole row.
      labelHides_ = control.children.empty();
      QWidget* field = Build(control, widget);
      // Nothing inside took the label, so it goes to the field itself.
      if (label_) TakeLabel(field, PeerOf(field).get());
      // A field with a peer of its own, even a container, takes its label along when hidden.
      if (const auto peer = PeerOf(field)) {
        peer->label = label;
        peer->hidesLabel = true;
      }
      // Hide ran inside Build, before the peer of a container knew its label, and a field without
      // an id may have no peer at all.
      if (control.Has(Node::kHidden)) label->hide();
      // The default policy is fixed both ways, which exempts the button from the growth policy set
      // above.
      if (control.kind == Node::kButton) field->setSizePolicy({});
      const int row = form->rowCount();
      form->setWidget(row, QFormLayout::LabelRole, label);
      form->setItem(row, QFormLayout::FieldRole, new WholeRowsItem(field));
    }
  }

  void LayGrid(const Node& node, QWidget* widget) {
    auto* grid = Bare(new QGridLayout(widget));
    // The row nodes only group cells. They never reach Build, so they get no widget and their
    // flags have no effect.
    for (int row = 0; const Node& cells : node.children) {
      for (int column = 0; const Node& cell : cells.children) {
        grid->addItem(new WholeRowsItem(Build(cell, widget)), row, column);
        if (Grows(cell, Qt::Horizontal)) grid->setColumnStretch(column, 1);
        if (Grows(cell, Qt::Vertical)) grid->setRowStretch(row, 1);
        ++column;
      }
      ++row;
    }
    // The index is one past the last column, so an empty column takes the spare width and the
    // cells stay together on the left.
    if (!Grows(node, Qt::Horizontal)) grid->setColumnStretch(grid->columnCount(), 1);
    if (!Grows(node, Qt::Vertical)) grid->setAlignment(Qt::AlignTop);
  }

  void LayGroup(const Node& node, QWidget* widget) {
    // Radio buttons built during this call exclude only one another, not those outside the group.
    const ScopedValue ownRadios(radios_, new QButtonGroup(widget));
    auto* box = new QVBoxLayout(widget);
    if (node.kind == Node::kChoice) Bare(box);
    // Only the first child is built; several controls need a container around them.
    box->addItem(new WholeRowsItem(Build(node.children.front(), widget)));
  }

  void ConfigureLabel(const Node& node, QLabel* label) {
    label->setMinimumSize(CharsWide(node.width), node.height * measures_.lineSpacing());
    if (node.text.find('&') == std::string_view::npos) return;
    // QLabel treats the ampersand as a mnemonic only when it has a buddy.
    label->setBuddy(label);  // Until its control comes.
    new Watcher(label, LeadOn);
    label_ = label;
    labelHides_ = true;
  }

  void ConfigureEdit(const Node& node, QWidget* widget) const {
    const int usual = node.kind == Node::kSpin ? kDefaultSpinChars : kDefaultChars;
    const int chars = node.width > 0 ? node.width : usual;
    const int frame = node.kind == Node::kEdit ? 14 : 36;
    // A short control is fixed at the width of its digits: a spin control without a width gets 4
    // digits plus 36 pixels. A longer one only gets a minimum, from the average character width.
    if (IsShort(node)) {
      widget->setFixedWidth(chars * measures_.horizontalAdvance('0') + frame);
    } else {
      widget->setMinimumWidth(CharsWide(chars) + frame);
    }
    if (node.height > 1) widget->setMinimumHeight(node.height * measures_.lineSpacing() + 10);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    if (node.Has(Node::kReadOnly)) Edit(PeerOf(widget)).SetReadOnly(true);
    if (node.Has(Node::kPassword)) {
      // The cast is unchecked, so the flag belongs only on an edit of one line.
      static_cast<QLineEdit*>(widget)->setEchoMode(QLineEdit::Password);
    }
  }

  void ConfigureList(const Node& node, QWidget* list) const {
    list->setMinimumWidth(CharsWide(node.width > 0 ? node.width : kDefaultChars) + 24);
    // A grid of tiles keeps to its rows by itself.
    if (node.Has(Node::kTiles)) return;
    SetLeastRows(list, node.height > 0 ? node.height : kDefaultListLines);
  }

  // Clears label_, so a label goes to one control only. A control without a peer still gets the
  // mnemonic but cannot hide the label later.
  void TakeLabel(QWidget* control, Peer* peer) {
    if (!label_) return;
    label_->setBuddy(control);
    if (peer) {
      peer->label = label_;
      peer->hidesLabel = labelHides_;
    }
    label_ = nullptr;
  }

  static void Hide(QWidget* widget, const Peer* peer) {
    // Qt shows children along with their parent unless they were hidden explicitly, as here.
    widget->hide();
    if (peer && peer->label && peer->hidesLabel) peer->label->hide();
  }

  int CharsWide(int count) const { return count * measures_.averageCharWidth(); }

  // A push button whose text is its widest keeps a character's room on each side of it, where
  // the style alone would leave the text touching the edges.
  int RoomyWidth(const QWidget& button) const {
    // The ampersand marks the mnemonic and takes no room: "&OK" is measured as "OK", plus two
    // average characters and the frame.
    const QString text = static_cast<const QAbstractButton&>(button).text().remove('&');
    const int roomy = measures_.horizontalAdvance(text) + CharsWide(2) + kButtonFrame;
    return std::max(roomy, button.sizeHint().width());
  }

  const QFontMetrics measures_;
  QButtonGroup* radios_;
  QLabel* label_ = nullptr;  // Waits for the control that it leads to.
  QWidget* lastControl_ = nullptr;
  bool labelHides_ = false;
};

}  // namespace

// The parent must not be null, since the builder reads its font.
QWidget* BuildControls(const Node& node, QWidget* parent) {
  return Builder(parent).Build(node, parent);
}

// Children are made, and so listed, in the order of the template.
void SetTabOrder(QWidget* dialog) {
  QWidget* previous = nullptr;
  const auto visit = [&](const auto& self, QWidget* widget) -> void {
    // A control that joins the chain is not searched further, so its inner widgets are not linked
    // separately. Anything else, such as a container or a widget without a peer, is only passed
    // through.
    if (PeerOf(widget) && widget->focusPolicy() & Qt::TabFocus && widget != dialog) {
      if (previous) QWidget::setTabOrder(previous, widget);
      previous = widget;
      return;
    }
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      self(self, child);
    }
  };
  visit(visit, dialog);
}

}  // namespace vantrell::ui
