// What the driver's own sources share.
#pragma once

#include <QTest>
#include <QWidget>

#include "platform/ui/qt/peer.h"

namespace vantrell {

// Without its mnemonic mark and its key.
std::string PlainText(const QString& text);

// The window that takes the keys, made the active one if it is not.
QWidget* KeyWindow();
void SendKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text = {});
void TypeText(const std::string& text);
void SendClick(QWidget* widget, QPoint at, bool twice = false, Qt::KeyboardModifiers modifiers = {},
               Qt::MouseButton button = Qt::LeftButton);

// Makes every modal dialog take the next script.
void InstallScriptRunner();

}  // namespace vantrell
