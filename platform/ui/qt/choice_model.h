// The entries of a list or a combo box: held here, or asked of a ListSource.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/dialog_template.h"

namespace vantrell::ui {

class ChoiceModel : public QAbstractTableModel {
 public:
  struct Entry {
    QString text;
    int data = 0;
    QVariant picture;
    // A path whose name is not UTF-8, which `text` can only show: the entry gives it back whole.
    std::string path;
  };

  ChoiceModel(const res::Node& node, QObject* owner);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  bool Has(int row) const { return row >= 0 && row < rowCount(); }
  Entry At(int row) const;
  int PlaceFor(const QString& text) const;  // The end, or the place in order.
  void Insert(int row, Entry entry);
  void Replace(int row, Entry entry);
  void Remove(int row);
  void Clear();
  void Reload();

  ListSource source;

 private:
  void MakeColumnsFor(const QString& text);

  const bool sorted_;
  const bool hasColumns_;
  const bool tiles_;
  const QStringList headings_;
  std::vector<Entry> entries_;
  int sourceCount_ = 0;
  int columns_;
};

}  // namespace vantrell::ui
