// The widgets of the main window.
#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QToolBar>
#include <map>

#include "platform/ui/main_window.h"

namespace vantrell::ui {

class MainWidget : public QMainWindow {
 public:
  explicit MainWidget(MainWindowProcs mainProcs);

  // Makes a menu tell of what is pointed at, and adds items that give their commands to `chosen`.
  void WatchMenu(QMenu* menu);
  QAction* AddItem(QWidget* menu, const MenuItem& item,
                   const std::function<void(CommandId)>& chosen);
  void FillBar(QToolBar* bar, std::span<const ToolButton> buttons);
  // The menu bar holds the keys only while a title of it is lit. When a command is chosen, or when
  // the bar is left holding them with no title lit, the keys go back to where they were before.
  void WatchMenuBarKeys();
  void GiveTheKeysBack();
  // A character typed to the bar while it holds the keys that names none of its titles.
  bool TakeMenuChar(const QKeyEvent& event);

  const MainWindowProcs procs;
  std::vector<Accelerator> accelerators;
  std::map<CommandId, QPointer<QAction>> menuItems;
  std::map<CommandId, QList<QAction*>> menuLists;
  QToolBar* cornerBar;
  QWidget* commandBar;
  QWidget* sideBar;
  QWidget* statusArea;
  QMdiArea* workArea;
  QPointer<QWidget> keysBeforeMenuBar;

 protected:
  void closeEvent(QCloseEvent* event) override;
  QMenu* createPopupMenu() override { return nullptr; }
};

}  // namespace vantrell::ui
