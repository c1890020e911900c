// Arranging the fields of a detail form.
#pragma once

#include "platform/ui/dialog_template.h"
#include "resources/text.h"

namespace vantrell::res::arrange {
// clang-format off
enum {
  // Numbering restarts at kFirstControl in each namespace, so an id means something just within
  // its own dialog; kFields here and kMedium below have the same value. Code that looks up a
  // control must use the enum of the dialog it has open.
  kMasterAttrs = kFirstControl, kFields, kFieldAttrs, kRearrange, kAlignment, kWorkArea,
};
// clang-format on
inline const DialogTemplate kDialog{
    1533, "Arrange Detail Form - ",
    Column{Row{Group{"Master Attributes", Row{Button{kMasterAttrs, "S&et..."}}},
               Group{"&Field Attributes",
                     Row{Combo{kFields}.Sorted().Chars(26), Button{kFieldAttrs, "Se&t..."}}},
               Column{Button{kRearrange, "&Rearrange"}, Button{kAlignment, "Set &Alignment..."}},
               Stretch{}, Column{Default{kOk, "&OK"}.Chars(22), Button{kCancel, "&Cancel"}}},
           Area{kWorkArea}.Pixels(760, 440).Grow()}};
}  // namespace vantrell::res::arrange

namespace vantrell::res::snap {
enum { kFine = kFirstControl, kMedium, kCoarse };
// The template marks none of the three radio buttons as chosen, so the current resolution has to
// be set when the dialog opens.
inline const DialogTemplate kDialog{
    1669, "Set Alignment Resolution",
    Column{Group{"Resolution",
                 Row{Radio{kFine, "&Fine"}, Radio{kMedium, "&Medium"}, Radio{kCoarse, "&Coarse"}}},
           Buttons{Default{kOk, "OK"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::snap

// Set Field Attributes and Set Master Attributes: one procedure, four templates.
namespace vantrell::res::attrs {
// clang-format off
enum {
  // The six ids from kLabelFace to kLabelUnderline must stay consecutive and in the same order as
  // kValueFace to kValueUnderline, because FontGroup reaches them by adding 0 to 5 to the first
  // one. Ids that belong to one side, such as kLabelAbove, come after its run.
  kLabelFace = kFirstControl, kLabelSize, kLabelColor, kLabelBold, kLabelItalic, kLabelUnderline,
  kLabelAbove, kUsingMasterLabel, kResetLabel,
  kValueFace, kValueSize, kValueColor, kValueBold, kValueItalic, kValueUnderline,
  kUsingMasterValue, kResetValue,
  kWidth, kWidthUnit, kWidthApprox, kHeight, kHeightUnit, kHeightApprox,
  kAlignment, kMasterAlignment, kImageStyle, kBackground, kButtonsPerRow,
};
// clang-format on

// Which parts a template has.
enum Option : unsigned {
  // Each option is a bit of its own, so a template's parts are described by one number made with
  // bitwise or.
  kHasLabelAbove = 0x001,
  kHasImageStyle = 0x002,
  kHasVisibleSize = 0x004,
  kHasAlignment = 0x008,
  // Changes several parts at once: FontGroup drops the reset row, AttrDialog drops the label under
  // the alignment box and adds the background colour.
  kIsMaster = 0x020,
  // Refines kHasVisibleSize and has no effect without it, as it just picks the starting text of
  // two labels in SizeGroup.
  kHasApproxSize = 0x040,
  kHasLabelColor = 0x080,
  kHasValueFont = 0x100,
  kHasButtonsPerRow = 0x200,
};

// Builds the label group or the value group from one description. Both can stand in the same
// dialog, so the two variants differ in their ids and in the access keys of their check boxes, for
// example B, I, U against D, T, E.
inline Node FontGroup(std::string_view title, unsigned options, bool isLabel) {
  const int first = isLabel ? kLabelFace : kValueFace;
  const bool master = (options & kIsMaster) != 0;
  Node styles = Row{Check{first + 3, isLabel ? "&Bold" : "Bol&d"},
                    Check{first + 4, isLabel ? "&Italic" : "I&talic"},
                    Check{first + 5, isLabel ? "&Underline" : "Und&erline"}, Stretch{}};
  // Font name and size accept typed text, while the colour must be picked from the list.
  Node fonts = Form{{"Font Name:", Combo{first}.Editable().Chars(24)},
                    {isLabel ? "Fo&nt Size:" : "Font Si&ze:",
                     Row{Combo{first + 1}.Editable().Chars(6), Stretch{}}},
                    {isLabel ? "&Color:" : "Colo&r:", Combo{first + 2}.Chars(14)}};
  Node parts(Node::kColumn, 0, {}, {fonts, styles});
  if (isLabel && (options & kHasLabelAbove) != 0) {
    parts.children.push_back(Check{kLabelAbove, "Label &Above"});
  }
  // A master template has nothing above it to fall back on, so the notice and the reset button
  // appear just in the field templates.
  if (!master) {
    parts.children.push_back(isLabel ? Row{Label{kUsingMasterLabel, "Using Master Label"},
                                           Stretch{}, Button{kResetLabel, "Re&set Label"}}
                                     : Row{Label{kUsingMasterValue, "Using Master Field"},
                                           Stretch{}, Button{kResetValue, "&Reset Field"}});
  }
  return Group{title, parts};
}

// Returns either the buttons-per-row form or the width and height group, never both;
// kHasButtonsPerRow wins if both bits are set.
inline Node SizeGroup(unsigned options) {
  const bool approx = (options & kHasApproxSize) != 0;
  const bool perRow = (options & kHasButtonsPerRow) != 0;
  if (perRow) return Form{{"Buttons &Per Row:", Row{Edit{kButtonsPerRow}.Chars(3), Stretch{}}}};
  // The unit and approximation labels exist even when their text is empty, so code may address
  // kWidthApprox and kHeightApprox in each template that has this group.
  return Group{"Visible Field Size",
               Form{{"&Width:", Row{Edit{kWidth}.Chars(6), Label{kWidthUnit, "chars"},
                                    Label{kWidthApprox, approx ? "(approx. 00.00 in.)" : ""}}},
                    {"&Height:", Row{Edit{kHeight}.Chars(6), Label{kHeightUnit, "lines"},
                                     Label{kHeightApprox, approx ? "(approx. 00.00 in.)" : ""}}}}};
}

// Stacks the parts from top to bottom: font groups side by side, size, single choices, then the
// ending buttons. A part whose bit is clear is left out entirely, so its ids don't exist in that
// dialog.
inline DialogTemplate AttrDialog(int id, std::string_view caption, unsigned options) {
  Node fonts(Node::kRow, 0, {}, {FontGroup("&Label", options, true)});
  if ((options & kHasValueFont) != 0) fonts.children.push_back(FontGroup("&Field", options, false));
  Node parts(Node::kColumn, 0, {}, {fonts});
  if ((options & (kHasVisibleSize | kHasButtonsPerRow)) != 0) {
    parts.children.push_back(SizeGroup(options));
  }
  // The choices below the groups share one column of labels.
  Node choices(Node::kForm);
  // Adds two children per call, first the label and then the control, since the form pairs its
  // children in that order. Inserting a single node would shift each pair after it.
  const auto choice = [&](std::string_view label, const Node& control) {
    choices.children.insert(choices.children.end(), {Label{label}, Row{control, Stretch{}}});
  };
  // A field template gets an empty label under the box, to be filled with the alignment the master
  // uses.
  if ((options & kHasAlignment) != 0) {
    choice("Align&ment:", (options & kIsMaster) != 0
                              ? Node(Combo{kAlignment}.Chars(24))
                              : Column{Combo{kAlignment}.Chars(24), Label{kMasterAlignment, ""}});
  }
  if ((options & kHasImageStyle) != 0) choice("Image St&yle:", Combo{kImageStyle}.Chars(28));
  if ((options & kIsMaster) != 0) choice("Back&ground Color:", Combo{kBackground}.Chars(14));
  // With 0x280 none of the three choices applies, and the empty form is not added.
  if (!choices.children.empty()) parts.children.push_back(choices);
  parts.children.push_back(Buttons{Default{kOk, "OK"}, Button{kCancel, "Cancel"}});
  return {id, caption, parts};
}

// 0x1CD is 0x100 + 0x080 + 0x040 + 0x008 + 0x004 + 0x001: both font groups, the size group with
// approximations, alignment and Label Above.
inline const DialogTemplate kFieldDialog = AttrDialog(1590, "Set Field Attributes - ", 0x1CD);
// 0x1A9 is 0x100 + 0x080 + 0x020 + 0x008 + 0x001. The size bits are clear, so there is no size
// group, and the master bit brings in the background colour.
inline const DialogTemplate kMasterDialog = AttrDialog(1592, "Set Master Attributes - ", 0x1A9);
// 0x08F is 0x080 + 0x008 + 0x004 + 0x002 + 0x001: no value fonts, but an image style, and a size
// group whose approximation labels start empty.
inline const DialogTemplate kImageDialog = AttrDialog(1650, "Set Field Attributes - ", 0x08F);
// 0x280 is 0x200 + 0x080: the label fonts and the buttons-per-row form, with no Label Above box.
inline const DialogTemplate kButtonDialog = AttrDialog(1656, "Set Field Attributes - ", 0x280);

inline constexpr String kStrImageActualSize{6295, "Show actual size"};
inline constexpr String kStrImageKeepShape{6296, "Resize image without reshaping"};
inline constexpr String kStrImageFill{6297, "Resize to fill window"};
inline constexpr String kStrAlignLabelStart{6300, "Align on label start"};
inline constexpr String kStrAlignFieldStart{6301, "Align on field start"};
inline constexpr String kStrAlignFieldEnd{6302, "Align on field end"};
inline constexpr String kStrAlignMaster{0, "Use master alignment"};
inline constexpr String kStrMasterAlignment{0, "Master: "};
// The two placeholders take a length and a unit such as kStrInches, which gives the same shape as
// the sample text in SizeGroup.
inline constexpr String kStrApproxWidth{470, "(approx. %s %s)"};
inline constexpr String kStrApproxHeight{471, "(approx. %s %s)"};
inline constexpr String kStrInches{0, "in."};
inline constexpr String kStrCentimeters{0, "cm."};

}  // namespace vantrell::res::attrs
