// Lists and combo boxes.
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeView>

#include "platform/os/code_page.h"
#include "platform/os/text.h"
#include "platform/ui/qt/choice_model.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/widgets.h"

namespace vantrell::ui {
namespace {

using res::Node;

// Gives rows and columns a little air.
class RoomyRows : public QStyledItemDelegate {
 public:
  static constexpr QSize kAir{12, 4};

  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // RowPitch adds the same kAir.height() to a line of the font, so an empty list reckons with
    // the row height that a filled one gets.
    return QStyledItemDelegate::sizeHint(option, index) + kAir;
  }
};

class ListWidget : public Modest<QTreeView> {
 public:
  // The model is a child of this widget, so the reference stays good for the widget's whole life.
  // The model also finds the list's peer through that parent.
  explicit ListWidget(const Node& node) : choices(*new ChoiceModel(node, this)) {
    setModel(&choices);
    setItemDelegate(new RoomyRows(this));
    setRootIsDecorated(false);
    // The view then takes one row's height for all, and so does RowPitch when it measures only the
    // first.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setHeaderHidden(node.text.empty());
    setSelectionMode(node.Has(Node::kMultiple) ? MultiSelection : SingleSelection);
    header()->setSectionsMovable(false);
    // Limits how many rows ResizeToContents looks at, which would otherwise cost more with each
    // entry of a long list.
    header()->setResizeContentsPrecision(kRowsMeasured);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  }

  void keyboardSearch(const QString& typed) override {
    if (!choices.source.find) return QTreeView::keyboardSearch(typed);
    const int row = Call(choices.source.find, FromQt(typed));
    // A row outside the list, such as -1 for no match, leaves the current row alone.
    if (choices.Has(row)) setCurrentIndex(choices.index(row, 0));
  }

  // The height of a row: a line of the font, or that of the first row where pictures make it
  // taller.
  int RowPitch() const {
    const int line = fontMetrics().height() + RoomyRows::kAir.height();
    return choices.rowCount() > 0 ? std::max(line, rowHeight(choices.index(0, 0))) : line;
  }

  int HeightForRows(int rows) const { return rows * RowPitch() + Around(); }

  void SetLeastRows(int rows) {
    leastRows_ = rows;
    FitRows();
  }

  // The greatest height up to `height`, and at least one row, at which no row shows cut.
  int WholeRowsHeight(int height) const {
    // With a row pitch of 20 and 4 pixels around, a height of 110 holds (110 - 4) / 20 = 5 rows
    // and gives 104; a height of 10 holds none and gives 24, the height of one row.
    return HeightForRows(std::max((height - Around()) / RowPitch(), 1));
  }

  ChoiceModel& choices;
  QString emptyText;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    QTreeView::mousePressEvent(event);
    // A press anywhere in a row toggles it, not just one on its check box. The base class goes
    // first, so the selection has already changed when the source hears of the toggle.
    if (event->type() == QEvent::MouseButtonPress) Toggle(indexAt(event->position().toPoint()));
  }

  void keyPressEvent(QKeyEvent* event) override {
    // The tree view does not see the key in this case and so cannot also select or search with it.
    if (event->key() == Qt::Key_Space && choices.source.toggle) return Toggle(currentIndex());
    QTreeView::keyPressEvent(event);
  }

  // A scroll bar that comes or goes along the bottom changes how tall the rows leave the list.
  bool viewportEvent(QEvent* event) override {
    if (event->type() == QEvent::Resize) FitRows();
    return QTreeView::viewportEvent(event);
  }

  void paintEvent(QPaintEvent* event) override {
    QTreeView::paintEvent(event);
    if (choices.rowCount() > 0) return;
    // This painter may open the viewport only because the base class has finished its own
    // painting; two painters cannot be active on one widget.
    QPainter painter(viewport());
    painter.setPen(ToQt(SystemColor(Role::kGreyText)));
    painter.drawText(viewport()->rect().adjusted(4, 2, 0, 0), emptyText);
  }

 private:
  static constexpr int kRowsMeasured = 100;

  // The height of all that is not rows: the frame, the header, and a scroll bar along the bottom.
  int Around() const {
    const QScrollBar* across = horizontalScrollBar();
    const int heading = isHeaderHidden() ? 0 : HeaderHeight();
    // isVisibleTo() tells whether the bar would show once the list does, so the sum is also right
    // before the list is first shown.
    const int bar = across->isVisibleTo(this) ? across->sizeHint().height() : 0;
    return 2 * frameWidth() + heading + bar;
  }

  void FitRows() {
    if (leastRows_ > 0) setMinimumHeight(HeightForRows(leastRows_));
    // Asks the layout to reckon again only when the present height would cut a row. A height that
    // fits asks for nothing, which lets a round of resizing come to rest.
    if (WholeRowsHeight(height()) != height()) updateGeometry();
  }

  // As the tree view itself makes room for its header.
  int HeaderHeight() const {
    return std::max(header()->minimumHeight(), header()->sizeHint().height());
  }

  void Toggle(const QModelIndex& index) {
    // A press below the last row has no valid index. The peer is checked because the selection
    // change before this may have run a handler of the program that destroyed the list.
    if (!index.isValid() || !PeerOf(this)) return;
    Call(choices.source.toggle, index.row());
    // The model sends no dataChanged for a toggle in the source, so the view must be told to draw
    // the new check mark.
    viewport()->update();
  }

  int leastRows_ = 0;
};

// A grid of pictures that is as high as its rows and scrolls by whole rows, so that no row is
// ever shown cut. Every cell of the grid takes the largest tile.
class TilesView : public Modest<QListView> {
 public:
  static constexpr int kSpacing = 4;
  static constexpr int kIconSize = 32;

  TilesView(const Node& node, int rows) : rows_(std::max(rows, 1)) {
    setModel(new ChoiceModel(node, this));
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setSelectionRectVisible(false);
    setIconSize({kIconSize, kIconSize});
    // A bar that came and went would change the width left for tiles, and with it how many fit in
    // a row.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] { FitRows(); });
    connect(model(), &QAbstractItemModel::dataChanged, this, [this] { FitRows(); });
    connect(this, &QAbstractItemView::iconSizeChanged, this, [this] { FitRows(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { SnapToRow(value); });
    FitRows();
  }

 protected:
  void updateGeometries() override {
    // The base class sets the scroll bar in its own way, so it must run before the values below
    // replace them.
    QListView::updateGeometries();
    const int count = model()->rowCount();
    if (count == 0) return;
    const int pitch = gridSize().height();
    // With a pitch of 60 and the last tile at 300, there are 300 / 60 + 1 = 6 rows. If 4 are
    // shown, the maximum is (6 - 4) * 60 = 120, so the bar's end also lies on a row.
    const int rows = rectForIndex(model()->index(count - 1, 0)).top() / pitch + 1;
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(pitch);
    bar->setPageStep(rows_ * pitch);
    bar->setMaximum(std::max(rows - rows_, 0) * pitch);
  }

 private:
  // Measures every tile again, starting from the icon size so that an empty grid has a cell too.
  // The grid must be set before the height, which is read from it: with 4 rows, a largest tile 56
  // high and a frame of 1, the height is 4 * 60 + 2 = 242.
  void FitRows() {
    QSize cell = iconSize();
    for (int row = 0; row < model()->rowCount(); ++row) {
      cell = cell.expandedTo(sizeHintForIndex(model()->index(row, 0)));
    }
    setGridSize(cell + QSize(kSpacing, kSpacing));
    setFixedHeight(rows_ * gridSize().height() + 2 * frameWidth());
  }

  // A move down, as to show the current tile, goes on to the next row; one up to the row above.
  void SnapToRow(int value) {
    const int pitch = gridSize().height();
    // With a pitch of 60, a move from 0 to 10 rounds up to 60, and one from 120 to 70 rounds down
    // to 60.
    const int row = value > shown_ ? (value + pitch - 1) / pitch : value / pitch;
    shown_ = std::min(row * pitch, verticalScrollBar()->maximum());
    // setValue comes back into this method through valueChanged. shown_ already holds the new
    // value by then and lies on a row, so the second call changes nothing.
    if (shown_ != value) verticalScrollBar()->setValue(shown_);
  }

  int rows_;
  int shown_ = 0;
};

// A combo box whose drop-down list, when the screen cuts it short, shows whole rows only. Its
// edge at the combo box stays put.
class ComboWidget : public QComboBox {
 public:
  ComboWidget() { view()->viewport()->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == view()->viewport() && event->type() == QEvent::Resize) ShowWholeRows();
    return QComboBox::eventFilter(watched, event);
  }

 private:
  void ShowWholeRows() {
    QAbstractItemView* list = view();
    QWidget* popup = list->window();
    // Until the list sits in a popup of its own, its window can be that of the combo box, which
    // must not be resized here.
    if (count() == 0 || popup == window() || !popup->isVisible()) return;
    const int pitch = list->visualRect(model()->index(0, modelColumn(), rootModelIndex())).height();
    // A viewport 250 high with rows of 24 shows 10 whole rows and cuts 10 pixels off the popup.
    // The resize this causes calls the method again, which then finds no cut and stops.
    const int cut = pitch > 0 ? list->viewport()->height() % pitch : 0;
    if (cut == 0) return;
    QRect bounds = popup->geometry();
    // A popup that ends above the combo box has opened upwards, so it loses its top; otherwise it
    // loses its bottom.
    if (bounds.bottom() < mapToGlobal(QPoint()).y()) {
      bounds.setTop(bounds.top() + cut);
    } else {
      bounds.setBottom(bounds.bottom() - cut);
    }
    popup->setGeometry(bounds);
  }
};

std::unique_ptr<QAbstractItemView> NewTiles(const Node& node) {
  constexpr int kDefaultRows = 4;
  return std::make_unique<TilesView>(node, node.height > 0 ? node.height : kDefaultRows);
}

// The casts are unchecked: a combo box or item view that comes through here must have a
// ChoiceModel, as those built by NewCombo and NewList do. Any other widget gives null.
ChoiceModel* ModelOf(const Window& choices) {
  if (auto* combo = WidgetOf<QComboBox>(choices)) return static_cast<ChoiceModel*>(combo->model());
  auto* view = WidgetOf<QAbstractItemView>(choices);
  return view ? static_cast<ChoiceModel*>(view->model()) : nullptr;
}

ChoiceModel::Entry EntryAt(const Window& choices, int index) {
  const ChoiceModel* model = ModelOf(choices);
  return model ? model->At(index) : ChoiceModel::Entry{.data = -1};
}

int InsertEntry(const Choices& choices, int index, const QString& text, int data,
                std::string path = {}) {
  ChoiceModel* model = ModelOf(choices);
  if (!model) return -1;
  const auto muted = Mute(choices);
  // Add passes -1 to get here. An index within range is taken as it is, even in a sorted list,
  // whose order is then up to the caller.
  if (index < 0 || index > model->rowCount()) index = model->PlaceFor(text);
  model->Insert(index, {.text = text, .data = data, .path = std::move(path)});
  // A combo box would select its first entry by itself.
  auto* combo = WidgetOf<QComboBox>(choices);
  if (combo && model->rowCount() == 1) combo->setCurrentIndex(-1);
  return index;
}

// Edits a copy and puts it back, so a change of picture keeps the text, data and path. For a
// missing row or a sourced list, Replace drops the copy and nothing changes.
void ChangeEntry(const Choices& choices, int index, auto change) {
  ChoiceModel* model = ModelOf(choices);
  if (!model) return;
  const auto muted = Mute(choices);
  ChoiceModel::Entry entry = model->At(index);
  change(entry);
  model->Replace(index, entry);
}

int FindEntry(const Choices& choices, auto matches) {
  for (int index = 0; index < choices.Count(); ++index) {
    if (matches(index)) return index;
  }
  return -1;
}

}  // namespace

std::unique_ptr<QWidget> NewList(const Node& node) {
  // NewTiles returns the base type because both arms of the conditional must come to one type.
  std::unique_ptr<QAbstractItemView> list =
      node.Has(Node::kTiles) ? NewTiles(node) : std::make_unique<ListWidget>(node);
  QAbstractItemView* view = list.get();
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The selection model exists only since the widget's constructor set the model. Setting another
  // model later would bring a new selection model, without this connection.
  QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, view,
                   [view] { Notify(view, Notice::kCommand); });
  QObject::connect(view, &QAbstractItemView::doubleClicked,
                   [view] { Notify(view, Notice::kOpened); });
  return list;
}

void SetLeastRows(QWidget* widget, int rows) {
  if (auto* list = dynamic_cast<ListWidget*>(widget)) list->SetLeastRows(rows);
}

int WholeRowsHeight(const QWidget* widget, int height) {
  const auto* list = dynamic_cast<const ListWidget*>(widget);
  return list ? list->WholeRowsHeight(height) : height;
}

std::unique_ptr<QWidget> NewCombo(const Node& node) {
  auto combo = std::make_unique<ComboWidget>();
  // A combo box does not own the model it is given; making it the parent ties the model's life to
  // it.
  combo->setModel(new ChoiceModel(node, combo.get()));
  combo->setMaxVisibleItems(16);
  if (!node.Has(Node::kEditable)) {
    QObject::connect(combo.get(), &QComboBox::currentIndexChanged,
                     [changed = combo.get()] { Notify(changed, Notice::kCommand); });
    return combo;
  }
  // Comes before the settings below, as it creates the line edit they work on, together with a
  // completer that is then removed.
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setCompleter(nullptr);
  GuardEditLine(combo.get());
  return combo;
}

void Choices::Clear() const {
  ChoiceModel* model = ModelOf(*this);
  if (!model) return;
  const auto muted = Mute(*this);
  // Done while the entries are still there; for an editable combo box it also empties the text,
  // which clearing the model need not do.
  Select(-1);
  model->Clear();
}

int Choices::Add(std::string_view text, int data) const {
  return InsertEntry(*this, -1, ToQt(text), data);
}

int Choices::AddPath(const Path& path, int data) const {
  const std::string& name = path.native();
  // The bytes are kept only where the text cannot give them back; an empty path makes PathAt use
  // the text.
  return InsertEntry(*this, -1, PathToQt(path), data, os::IsValidUtf8(name) ? "" : name);
}

int Choices::Insert(int index, std::string_view text, int data) const {
  return InsertEntry(*this, index, ToQt(text), data);
}

void Choices::Remove(int index) const {
  ChoiceModel* model = ModelOf(*this);
  if (!model) return;
  const auto muted = Mute(*this);
  // Asked before the removal, since afterwards the same index means the next entry. Clearing the
  // selection then keeps Qt from leaving a neighbour selected in its place.
  const bool wasSelected = Selected() == index;
  model->Remove(index);
  if (wasSelected) Select(-1);
}

void Choices::SetEntryIcon(int index, Icon icon) const {
  const auto* view = WidgetOf<QAbstractItemView>(*this);
  // Only an item view with an icon size set gets a picture filled out to that size. The size is
  // read now, so SetIconSize has to come before the icons.
  const QIcon picture =
      view && view->iconSize().isValid() ? ToQt(icon, view->iconSize().width()) : ToQt(icon);
  ChangeEntry(*this, index, [&](auto& entry) { entry.picture = picture; });
}

void Choices::SetEntryImage(int index, const Image& image) const {
  if (!image) return;
  const QIcon icon(QPixmap::fromImage(image.pixels()->image));
  ChangeEntry(*this, index, [&](auto& entry) { entry.picture = icon; });
}

void Choices::SetEntrySwatch(int index, Color color) const {
  QImage swatch(32, 32, QImage::Format_RGB32);
  swatch.fill(ToQt(SystemColor(Role::kGreyText)));
  // Leaves a grey edge of 2 pixels around a 28 by 28 field of the colour. The painter is a
  // temporary and ends with this statement, before the image is turned into a pixmap.
  QPainter(&swatch).fillRect(swatch.rect().adjusted(2, 2, -2, -2), ToQt(color));
  QIcon icon(QPixmap::fromImage(swatch));
  icon.addPixmap(QPixmap::fromImage(swatch), QIcon::Selected);  // Not tinted by the highlight.
  ChangeEntry(*this, index, [&](auto& entry) { entry.picture = icon; });
}

void Choices::SetIconSize(int size) const {
  if (auto* combo = WidgetOf<QComboBox>(*this)) combo->setIconSize({size, size});
  if (auto* view = WidgetOf<QAbstractItemView>(*this)) view->setIconSize({size, size});
}

int Choices::Count() const {
  const ChoiceModel* model = ModelOf(*this);
  return model ? model->rowCount() : 0;
}

std::string Choices::TextAt(int index) const {
  return FromQt(EntryAt(*this, index).text);
}

Path Choices::PathAt(int index) const {
  const ChoiceModel::Entry entry = EntryAt(*this, index);
  // toStdString gives UTF-8, as a path needs, where TextAt would turn characters outside our set
  // into "?".
  return entry.path.empty() ? entry.text.toStdString() : entry.path;
}

int Choices::DataAt(int index) const {
  return EntryAt(*this, index).data;
}

// An exact match anywhere wins over an earlier one that differs in case: among "abc" and "ABC",
// "ABC" finds 1, while "Abc" finds 0.
int Choices::FindText(std::string_view text) const {
  const int exact = FindEntry(*this, [&](int index) { return TextAt(index) == text; });
  if (exact >= 0) return exact;
  return FindEntry(*this, [&](int index) { return EqualsNoCase(TextAt(index), text); });
}

int Choices::FindData(int data) const {
  return FindEntry(*this, [&](int index) { return DataAt(index) == data; });
}

int Choices::Selected() const {
  if (const auto* combo = WidgetOf<QComboBox>(*this)) {
    // What was typed may differ from the entry last chosen, so the text decides, and text that
    // matches no entry gives -1.
    return combo->isEditable() ? FindText(Text()) : combo->currentIndex();
  }
  const auto* view = WidgetOf<QAbstractItemView>(*this);
  if (!view || !view->selectionModel()->hasSelection()) return -1;
  // With several rows selected this is the top of the first range, which need not be the uppermost
  // one in the list.
  return view->selectionModel()->selection().front().top();
}

int Choices::Select(int index) const {
  const ChoiceModel* model = ModelOf(*this);
  if (!model) return -1;
  const auto muted = Mute(*this);
  // Any index out of range means no selection; At(-1) then gives the empty text that goes to the
  // edit line below.
  if (!model->Has(index)) index = -1;
  if (auto* combo = WidgetOf<QComboBox>(*this)) {
    combo->setCurrentIndex(index);
    SetEditText(combo, model->At(index).text);
    return index;
  }
  auto* view = WidgetOf<QAbstractItemView>(*this);
  view->selectionModel()->setCurrentIndex(
      model->index(index, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  // A list still hidden may not have its final size; a dialog scrolls its lists to the current
  // entry when it is shown.
  if (index >= 0 && view->isVisible()) view->scrollTo(model->index(index, 0));
  return index;
}

Combo Combo::Create(const Window& parent, const Rect& bounds) {
  return Combo(Place(NewCombo(Node(Node::kCombo)), parent, bounds));
}

List List::Create(const Window& parent, const Rect& bounds) {
  return List(Place(NewList(Node(Node::kList)), parent, bounds));
}

void List::SetSource(ListSource source) const {
  auto* list = WidgetOf<ListWidget>(*this);
  if (!list) return;
  // Stretch fits the columns to the list's width, so the source is not asked for the text of many
  // rows just to measure them.
  list->header()->setSectionResizeMode(QHeaderView::Stretch);
  list->choices.source = std::move(source);
  Reload();
}

void List::Reload() const {
  auto* list = WidgetOf<ListWidget>(*this);
  if (!list) return;
  const auto muted = Mute(*this);
  // The selection and the scroll position are read first because the model's reset loses both.
  const int selected = Selected();
  const int top = list->verticalScrollBar()->value();
  list->choices.Reload();
  // If row 7 was selected and 5 rows are left, row 4 is selected; an empty list or no selection
  // gives -1.
  Select(std::min(selected, Count() - 1));
  // Must follow Select, which may have scrolled to the selected row.
  list->verticalScrollBar()->setValue(top);
}

void List::SetEmptyText(std::string_view text) const {
  if (auto* list = WidgetOf<ListWidget>(*this)) list->emptyText = ToQt(text);
}

int List::LineHeight() const {
  if (const auto* list = WidgetOf<ListWidget>(*this)) return list->RowPitch();
  return *this ? WidgetOf(*this)->fontMetrics().height() + RoomyRows::kAir.height() : 0;
}

int List::TopIndex() const {
  const auto* list = WidgetOf<ListWidget>(*this);
  // An empty list has no index at its corner, and the row of an invalid index is -1.
  return list ? list->indexAt({0, 0}).row() : -1;
}

void List::ShowWholeRows() const {
  const Rect bounds = Bounds();
  // The height is rounded down to whole rows, but a list lower than one row grows to hold it. The
  // top left corner and the width stay.
  const int height = *this ? WholeRowsHeight(WidgetOf(*this), bounds.Height()) : 0;
  Move(Rect::At(bounds.TopLeft(), {bounds.Width(), height}));
}

}  // namespace vantrell::ui
