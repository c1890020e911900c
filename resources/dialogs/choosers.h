// The file chooser and the directory chooser.
#pragma once

#include "platform/ui/dialog_template.h"

namespace vantrell::res::chooser {

// The caller's own buttons and check boxes, three of each.
inline constexpr int kExtras = 3;

// The three extra buttons take kExtraButton to kExtraButton + 2, so the check boxes start at
// kExtraButton + kExtras. A new id belongs before kExtraButton or after kExtraCheck + 2.
enum {
  kName = kFirstControl,
  kNameLabel,
  kPlace,
  kFiles,
  kDirectories,
  kSelect,
  kExtraButton,
  kExtraCheck = kExtraButton + kExtras,
};

// Written out one by one, so changing kExtras also means changing this row and the buttons in
// kEnding.
inline const Node kExtraChecks =
    Row{Check{kExtraCheck, ""}.Hidden(), Check{kExtraCheck + 1, ""}.Hidden(),
        Check{kExtraCheck + 2, ""}.Hidden()};

// The extras start hidden and without text; a caller that wants one must give it a caption and
// show it.
inline const Node kEnding = Buttons{Button{kExtraButton, ""}.Hidden(),
                                    Button{kExtraButton + 1, ""}.Hidden(),
                                    Button{kExtraButton + 2, ""}.Hidden(),
                                    kExtraChecks,
                                    Stretch{},
                                    Default{kOk, "OK"},
                                    Button{kCancel, "Cancel"}};

inline const DialogTemplate kFileDialog{
    1629, "Select File",
    Column{Form{{"File &Name:", Edit{kName}}, {"Directory:", Edit{kPlace}.ReadOnly()}},
           Row{Column{Label{"&Directories:"}, List{kDirectories}.Chars(30).Lines(12)},
               Column{Label{"&Files:"}, List{kFiles}.Chars(36).Lines(12)}},
           kEnding}};

// Has no kFiles list, and the file dialog has no kNameLabel or kSelect, so code that serves both
// must check which one is open.
inline const DialogTemplate kDirDialog{
    1670, "Select Directory",
    Column{Label{kNameLabel, "Directory &Name:"}, Row{Edit{kName}, Button{kSelect, "&Select"}},
           Form{{"Directory:", Edit{kPlace}.ReadOnly()}}, Label{"&Directories:"},
           List{kDirectories}.Chars(56).Lines(12), kEnding}};

}  // namespace vantrell::res::chooser
