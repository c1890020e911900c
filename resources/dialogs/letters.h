// Letter templates, creating and printing letters, and their preferences.
#pragma once

#include "platform/ui/dialog_template.h"

namespace vantrell::res::letter_templates {
enum { kTemplates = kFirstControl, kAddText, kAddFormatted, kEdit, kDelete };
inline const DialogTemplate kDialog{
    1643, "Letter Templates",
    Column{Row{List{kTemplates}.Headings("Template\tType").Sorted().Chars(38).Lines(10),
               Column{Button{kAddText, "Add &Text..."}, Button{kAddFormatted, "Add &Formatted..."},
                      Button{kEdit, "&Edit..."}, Button{kDelete, "&Delete"}, Stretch{}}},
           Buttons{Default{kOk, "OK"}}}};
}  // namespace vantrell::res::letter_templates

// The three places where a template is named.
namespace vantrell::res::letter_template {
enum { kName = kFirstControl, kCategory, kFileName, kView, kText, kField, kSpell };
inline const DialogTemplate kAddFormatted{
    1640, "Add Formatted Letter Template",
    Column{Form{{"Template &Name:", Edit{kName}.Chars(30)},
                {"For &Category:", Combo{kCategory}.Sorted()}},
           Buttons{Default{kOk, "Create &Template"}, Button{kCancel, "Cancel"}}}};
inline const DialogTemplate kEditFormatted{
    1642, "Edit Formatted Letter Template",
    Column{Form{{"File Name:", Label{kFileName}},
                {"Template &Name:", Edit{kName}.Chars(30)},
                {"&Category:", Combo{kCategory}.Sorted()}},
           Buttons{Button{kView, "&View"}, Stretch{}, Default{kOk, "&Save"},
                   Button{kCancel, "Cancel"}}}};
inline const DialogTemplate kWindow{
    1502, "Letter Template",
    Column{Form{{"Template &Name:", Edit{kName}.Chars(30)},
                {"For Cate&gory:", Combo{kCategory}.Sorted()},
                {"File Name:", Label{kFileName}}},
           Edit{kText}.Lines(4).Grow(),
           Buttons{Button{kField, "F&ield..."}, Button{kSpell, "S&pell"}, Stretch{},
                   Default{kOk, "OK"}, Button{kCancel, "Cancel"}.Hidden()}}};
}  // namespace vantrell::res::letter_template

namespace vantrell::res::pick_letter {
enum { kTemplates = kFirstControl, kLog, kLogName, kView, kPrint };
inline const Node kChoices =
    Column{Label{"&Templates:"}, List{kTemplates}.Sorted().Chars(44).Lines(8), Check{kLog, "&Log"},
           Form{{"Log Item &Name:", Edit{kLogName}.Chars(30)}}};
inline const DialogTemplate kCreateLetter{
    1641, "Create Letter",
    Column{kChoices,
           Buttons{Default{kView, "&View"}, Button{kPrint, "&Print"}, Button{kCancel, "Cancel"}}}};
inline const DialogTemplate kLettersToAll{
    1644, "Print Letters to All",
    Column{kChoices, Buttons{Default{kPrint, "&Print"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::pick_letter

namespace vantrell::res::print_letter {
enum { kCopies = kFirstControl, kDraft, kFonts };
inline const DialogTemplate kDialog{
    1645, "Print Letter",
    Column{Form{{"&Copies:", Edit{kCopies}.Chars(4)}}, Check{kDraft, "&Draft Quality"},
           Buttons{Button{kFonts, "&Fonts..."}, Stretch{}, Default{kOk, "OK"},
                   Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::print_letter

namespace vantrell::res::letter_prefs {
// clang-format off
enum {
  kTextExt = kFirstControl, kTextApp, kSelectTextApp, kLogDir, kSelectLogDir, kWordProcs, kAdd,
  kCopy, kAdvanced, kOptions, kExt, kApp, kSelectApp, kDdeAppName, kDdeTopicName, kDdeView,
  kDdePrint, kDdePrintAll, kDdeOpenTemplate,
};
// clang-format on
inline const DialogTemplate kDialog{
    1605, "Letter Preferences",
    Column{Form{{"Text Letter &Extension:", Edit{kTextExt}.Chars(5)},
                {"Text Letter &Program:",
                 Row{Edit{kTextApp}.Chars(36), Button{kSelectTextApp, "Select..."}}},
                {"&Logged Letter Directory:",
                 Row{Edit{kLogDir}.Chars(36), Button{kSelectLogDir, "Select..."}}}},
           Group{"&Word Processor for Formatted Letters",
                 Row{List{kWordProcs}.Lines(3),
                     Column{Button{kAdd, "&Add..."}, Button{kCopy, "&Copy..."}, Stretch{}}}},
           Group{"Word Processor Settings",
                 Form{{"E&xtension:", Edit{kExt}.Chars(5)},
                      {"Pro&gram:", Row{Edit{kApp}.Chars(36), Button{kSelectApp, "Select..."}}},
                      {"Application &Name:", Edit{kDdeAppName}.Chars(25)},
                      {"&Topic Name:", Edit{kDdeTopicName}.Chars(25)},
                      {"DDE &View:", Edit{kDdeView}},
                      {"DDE P&rint:", Edit{kDdePrint}},
                      {"DDE Pr&int All:", Edit{kDdePrintAll}},
                      {"DDE &Open Template:", Edit{kDdeOpenTemplate}}}}
               .Id(kOptions)
               .Hidden(),
           Buttons{Button{kAdvanced, "A&dvanced >>"}, Stretch{}, Default{kOk, "&Save"},
                   Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::letter_prefs

namespace vantrell::res::word_proc_name {
enum { kName = kFirstControl };
inline const DialogTemplate kDialog{1651, "New Word Processor",
                                    Column{Form{{"Word Processor &Name:", Edit{kName}.Chars(28)}},
                                           Buttons{Default{kOk, "OK"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::word_proc_name
