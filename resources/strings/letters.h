// Texts and ini keys of letters.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Supplies the titles and button labels of letters and the key names under which their settings
// are kept in an ini file. There are two sets of keys, one for letters in general and one for a
// word processor. A changed key name no longer finds values already stored under the old one.
inline constexpr String kStrLetter{776, "Letter"};
inline constexpr String kStrLetterTemplate{995, "Letter Template"};
inline constexpr String kStrLetterTitle{0, "Letter - %s"};
inline constexpr String kStrTemplateWithExt{0, "%s (%s)"};
// This label and the next serve the same button: "OK" while the template is unchanged, "&Save"
// once it has been changed.
inline constexpr String kStrTemplateUnchanged{0, "OK"};
inline constexpr String kStrTemplateChanged{0, "&Save"};

// The section of the letters.
inline constexpr String kStrKeyTextExt{0, "TextExt"};
inline constexpr String kStrKeyTextApp{0, "TextApp"};
inline constexpr String kStrKeyFormattedAmt{0, "FormattedAmt"};
inline constexpr String kStrKeyFormattedSel{0, "FormattedSel"};
// The number completes the key, so 2 gives "Formatted2".
inline constexpr String kStrKeyFormatted{0, "Formatted%d"};
// Written without a dot, so code that builds a file name has to add one.
inline constexpr String kStrDefaultTextExt{0, "txt"};
// The usual opener on Linux desktops, which passes a file to the user's preferred application.
inline constexpr String kStrDefaultTextApp{0, "xdg-open"};

// The section of a word processor.
inline constexpr String kStrKeyExt{6277, "Ext"};
inline constexpr String kStrKeyApp{6278, "App"};
inline constexpr String kStrKeyDdeAppName{6279, "DDEAppName"};
inline constexpr String kStrKeyDdeTopicName{6280, "DDETopicName"};
inline constexpr String kStrKeyDdeView{6281, "DDEView"};
inline constexpr String kStrKeyDdePrint{6282, "DDEPrint"};
inline constexpr String kStrKeyDdePrintAll{6283, "DDEPrintAll"};
inline constexpr String kStrKeyDdeOpenTemplate{6284, "DDEOpenTemplate"};

}  // namespace vantrell
