// Defining connections.
#pragma once

#include "platform/ui/dialog_template.h"

namespace vantrell::res::connections {
enum { kConnections = kFirstControl, kAdd, kEdit, kDelete, kShowReverse };
// The tabs in the headings split them into three columns, so each row needs its texts in the order
// from, connection, to. There is no Cancel button, only OK.
inline const DialogTemplate kDialog{
    1509, "Connections",
    Column{Label{"&Connections:"},
           Row{List{kConnections}.Headings("From\tConnection\tTo").Sorted().Lines(9).Chars(56),
               Column{Button{kAdd, "&Add"}, Button{kEdit, "&Edit"}, Button{kDelete, "&Delete"},
                      Stretch{}}},
           Buttons{Check{kShowReverse, "Show &Reverse"}, Stretch{}, Default{kOk, "&OK"}}}};
}  // namespace vantrell::res::connections

namespace vantrell::res::add_connection {
enum { kFrom = kFirstControl, kTo };
// The two lists are separate, so the same entry can be picked on both sides; kWithItself below is
// the template with names for that case.
inline const DialogTemplate kDialog{
    1512, "Add Connection",
    Column{Row{Column{Label{"&From:"}, List{kFrom}.Sorted().Lines(9).Chars(22)},
               Column{Label{"&To:"}, List{kTo}.Sorted().Lines(9).Chars(22)}},
           Buttons{Default{kOk, "OK"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::add_connection

namespace vantrell::res::connection_names {

// clang-format off
enum {
  // Two runs of three, forward and reverse, each in the order source, name, target as in the grid.
  kSource = kFirstControl, kName, kTarget, kReverseSource, kReverseName, kReverseTarget,
  kSimple, kPaired,
};
// clang-format on

inline Node Names() {
  // The source and target labels have no text here and must be filled in before the user can tell
  // which direction each name describes. Being a function, it builds a new grid for each template.
  return Grid{Row{Label{"From"}.Bold(), Label{"Connection"}.Bold(), Label{"To"}.Bold()},
              Row{Label{kSource}, Edit{kName}.Chars(22), Label{kTarget}},
              Row{Label{kReverseSource}, Edit{kReverseName}.Chars(22), Label{kReverseTarget}}};
}

// Has no kSimple or kPaired button, so those ids may be read just when kWithItself is open.
inline const DialogTemplate kBetweenTwo{
    1564, "Connection Names",
    Column{Names(), Buttons{Default{kOk, "&Save"}, Button{kCancel, "Cancel"}}}};

inline const DialogTemplate kWithItself{
    1513, "Connection Names",
    Column{Names(),
           Choice{Row{Radio{kSimple, "S&imple connection"}, Radio{kPaired, "&Paired connection"},
                      Stretch{}}},
           Buttons{Default{kOk, "&Save"}, Button{kCancel, "Cancel"}}}};

}  // namespace vantrell::res::connection_names
