/*
 * Serves rows to a view either from its own entries or, once source.count is set, from the
 * program's callbacks. For a sourced model the row count is the one read at the last Reload, so
 * the source must reload after it grows or shrinks. Changes to the model's shape run between Qt's
 * begin and end calls, which is how the attached views keep their indexes and selection right.
 */
#include "platform/ui/qt/choice_model.h"

#include "platform/os/text.h"
#include "platform/ui/qt/peer.h"

namespace vantrell::ui {

// Splitting an empty caption still gives one heading, so there is at least one column;
// "Name\tSize" gives two. columns_ reads headings_, which must therefore stay declared before it.
ChoiceModel::ChoiceModel(const res::Node& node, QObject* owner)
    : QAbstractTableModel(owner),
      sorted_(node.Has(res::Node::kSorted)),
      hasColumns_(node.kind == res::Node::kList && !node.Has(res::Node::kTiles)),
      tiles_(node.Has(res::Node::kTiles)),
      headings_(ToQt(node.text).split('\t')),
      columns_(static_cast<int>(headings_.size())) {}

int ChoiceModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return source.count ? sourceCount_ : static_cast<int>(entries_.size());
}

int ChoiceModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

QVariant ChoiceModel::data(const QModelIndex& index, int role) const {
  const int row = index.row();
  if (!Has(row)) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    QString text = At(row).text.replace('\n', ' ');
    if (tiles_ && text.isEmpty()) return {};
    // With columns, "a.txt\t12 KB" gives "12 KB" for column 1 and an empty string for column 2.
    return hasColumns_ ? text.section('\t', index.column(), index.column())
                       : text.replace('\t', "  ");
  }
  if (index.column() != 0) return {};
  if (role == Qt::DecorationRole && !source.count) return entries_[row].picture;
  if (role == Qt::CheckStateRole && source.checked &&
      PeerOf(qobject_cast<QWidget*>(QObject::parent()))) {
    return Call(source.checked, row) ? Qt::Checked : Qt::Unchecked;
  }
  return {};
}

QVariant ChoiceModel::headerData(int section, Qt::Orientation, int role) const {
  return role == Qt::DisplayRole ? headings_.value(section) : QVariant();
}

ChoiceModel::Entry ChoiceModel::At(int row) const {
  if (!Has(row)) return {.data = -1};
  if (!source.count) return entries_[row];
  // The source of a destroyed list may be gone.
  if (!PeerOf(qobject_cast<QWidget*>(QObject::parent()))) return {};
  // A sourced entry has its row number as its data.
  return {ToQt(Call(source.text, row)), row};
}

int ChoiceModel::PlaceFor(const QString& text) const {
  // rowCount() as a place means after the last entry.
  if (!sorted_) return rowCount();
  const auto before = [](const std::string& a, const std::string& b) {
    return CollateNoCase(a, b) < 0;
  };
  const auto textOf = [](const Entry& entry) { return FromQt(entry.text); };
  // upper_bound puts a new entry after those that compare equal to it, so equals keep the order
  // they came in.
  return static_cast<int>(std::ranges::upper_bound(entries_, FromQt(text), before, textOf) -
                          entries_.begin());
}

void ChoiceModel::Insert(int row, Entry entry) {
  // Columns are added before the row insertion begins, as Qt does not allow one structural change
  // inside another.
  MakeColumnsFor(entry.text);
  beginInsertRows({}, row, row);
  entries_.insert(entries_.begin() + row, std::move(entry));
  endInsertRows();
}

void ChoiceModel::Replace(int row, Entry entry) {
  if (!Has(row) || source.count) return;
  MakeColumnsFor(entry.text);
  entries_[row] = std::move(entry);
  emit dataChanged(index(row, 0), index(row, columns_ - 1));
}

void ChoiceModel::Remove(int row) {
  if (!Has(row) || source.count) return;
  beginRemoveRows({}, row, row);
  entries_.erase(entries_.begin() + row);
  endRemoveRows();
}

void ChoiceModel::Clear() {
  beginResetModel();
  entries_.clear();
  endResetModel();
}

void ChoiceModel::Reload() {
  beginResetModel();
  sourceCount_ = Call(source.count);
  endResetModel();
}

void ChoiceModel::MakeColumnsFor(const QString& text) {
  // Two tabs need three columns: with one column so far, columns 1 and 2 are inserted. Columns are
  // never taken away again, not even by Clear.
  const int needed = static_cast<int>(text.count('\t')) + 1;
  if (!hasColumns_ || needed <= columns_) return;
  beginInsertColumns({}, columns_, needed - 1);
  columns_ = needed;
  endInsertColumns();
}

}  // namespace vantrell::ui
