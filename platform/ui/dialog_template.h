// Dialog templates: one nested expression, shaped like the screen.
//
//   Column{Form{{"&Field:", Combo{kField}},
//               {"Se&parator:", Edit{kSeparator}.Chars(3)}},
//          Buttons{Default{kOk, "&OK"}, Button{kCancel, "Cancel"}}}
//
// Sizes come from the contents and the host's style. The tab order is the order of writing.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

namespace vantrell {

// Every dialog's own control ids start above these. Escape and the close box act as kCancel.
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kFirstControl = 10;

}  // namespace vantrell

namespace vantrell::res {

struct Node {
  // clang-format off
  enum Kind {
    kColumn, kRow, kForm, kGrid, kButtons, kGroup, kChoice, kPanel, kStretch, kRule,
    kLabel, kButton, kCheck, kRadio, kEdit, kSpin, kList, kCombo, kProgress, kArea,
  };
  enum Flag : unsigned {
    kDefault = 0x001, kHidden = 0x002, kReadOnly = 0x004, kPassword = 0x008, kSorted = 0x010,
    kMultiple = 0x020, kEditable = 0x040, kBold = 0x080, kGrow = 0x100, kCentered = 0x200,
    kTiles = 0x400,
  };
  // clang-format on

  Node(Kind kind, int id = 0, std::string_view text = {}, std::initializer_list<Node> = {});
  Node(const Node&);
  Node& operator=(const Node&);
  ~Node();

  // The width in characters. A short edit stays so narrow; all else may grow. A label wraps; a
  // button is at least so wide.
  Node Chars(int count) const;
  // The height of a list or a label; it gives an edit many lines.
  Node Lines(int count) const;
  Node Pixels(int width, int height) const;      // The least size of an Area or a Panel.
  Node Id(int controlId) const;                  // Lets a container be hidden or disabled.
  Node Headings(std::string_view tabbed) const;  // Titles above the columns of a list.
  Node Hidden() const { return With(kHidden); }
  Node ReadOnly() const { return With(kReadOnly); }
  Node Password() const { return With(kPassword); }
  Node Sorted() const { return With(kSorted); }
  Node Multiple() const { return With(kMultiple); }  // A list of several selections.
  Node Tiles() const { return With(kTiles); }        // A list shown as a grid of icons.
  Node Editable() const { return With(kEditable); }  // A combo box with an edit line.
  Node Bold() const { return With(kBold); }
  Node Centered() const { return With(kCentered); }
  Node Grow() const { return With(kGrow); }  // Takes spare room, as lists do by themselves.

  bool Has(Flag flag) const { return (flags & flag) != 0; }
  Node With(Flag flag) const;

  Kind kind;
  int id;
  std::string_view text;
  std::vector<Node> children;
  unsigned flags = 0;
  int width = 0;
  int height = 0;
};

using Nodes = std::initializer_list<Node>;

// A label and the control that its mnemonic leads to.
struct FormRow {
  std::string_view label;
  Node control;
};

// clang-format off
struct Column : Node { Column(Nodes nodes) : Node(kColumn, 0, {}, nodes) {} };
struct Row : Node { Row(Nodes nodes) : Node(kRow, 0, {}, nodes) {} };
struct Form : Node { Form(std::initializer_list<FormRow> rows); };
// Rows whose cells line up.
struct Grid : Node { Grid(std::initializer_list<Row> rows); };
// The buttons that end a dialog, at the right. Those before a Stretch stay at the left.
struct Buttons : Node { Buttons(Nodes nodes) : Node(kButtons, 0, {}, nodes) {} };
// A titled frame. Radio buttons exclude each other within the nearest Group or Choice.
struct Group : Node {
  Group(std::string_view title, const Node& content) : Node(kGroup, 0, title, {content}) {}
};
struct Choice : Node { Choice(const Node& content) : Node(kChoice, 0, {}, {content}) {} };
// Room for another template, put there by Dialog::Embed().
struct Panel : Node { Panel(int id) : Node(kPanel, id) {} };
struct Stretch : Node { Stretch() : Node(kStretch) {} };
struct Rule : Node { Rule() : Node(kRule) {} };

// A label with a mnemonic leads to the next control, or when it ends a row, to the control before
// it in that row. One with an id shows plain text.
struct Label : Node {
  Label(std::string_view text) : Node(kLabel, 0, text) {}
  Label(int id, std::string_view text = {}) : Node(kLabel, id, text) {}
};
struct Button : Node { Button(int id, std::string_view text) : Node(kButton, id, text) {} };
struct Default : Node { Default(int id, std::string_view text); };
struct Check : Node { Check(int id, std::string_view text) : Node(kCheck, id, text) {} };
struct Radio : Node { Radio(int id, std::string_view text) : Node(kRadio, id, text) {} };
struct Edit : Node { Edit(int id) : Node(kEdit, id) {} };
struct Spin : Node { Spin(int id) : Node(kSpin, id) {} };
struct List : Node { List(int id) : Node(kList, id) {} };
struct Combo : Node { Combo(int id) : Node(kCombo, id) {} };
struct Progress : Node { Progress(int id) : Node(kProgress, id) {} };
// A pane that the program paints or fills.
struct Area : Node { Area(int id) : Node(kArea, id) {} };
// clang-format on

struct DialogTemplate {
  int id;  // Also its help context.
  std::string_view caption;
  Node content;
};

}  // namespace vantrell::res
