// A category with a field of every kind that is imported, and a user who answers from a list.
#pragma once

#include <climits>
#include <deque>

#include "engine/items/obj_names.h"
#include "engine/schema/class_table.h"
#include "exchange/impexp/export_run.h"
#include "exchange/impexp/import_run.h"
#include "exchange/impexp/mapping.h"
#include "tests/support/database.h"

namespace vantrell {

// Answers at once in place of the user and records what was shown. Messages and questions go into
// one list, so a test can check their order across both.
class ScriptedMonitor : public RunMonitor {
 public:
  void ShowState(const String&) override {}
  void ShowSize(int64_t) override {}
  // With stepsLeft at 2, two steps succeed and the later ones fail; at 0 the first one already
  // fails.
  bool Step(int64_t, int64_t) override { return --stepsLeft >= 0; }
  void Report(const Notice& notice) override {
    shown.push_back(notice.number);
    lastText = notice.text;
  }
  // Draws on the same replies as the questions about items, and any reply other than Yes counts as
  // No.
  bool Confirm(const Question& question, std::string_view argument) override {
    return AskAboutItem(question, argument) == Reply::kYes;
  }
  Reply AskAboutItem(const Question& question, std::string_view) override {
    shown.push_back(question.id);
    if (replies.empty()) return Reply::kYes;
    const Reply reply = replies.front();
    replies.pop_front();
    return reply;
  }

  std::deque<Reply> replies;  // After these, always Yes.
  int stepsLeft = INT_MAX;    // Then Cancel.
  std::vector<int> shown;     // The numbers of the messages and questions.
  std::string lastText;
};

class ImpExpTest : public DatabaseTest {
 protected:
  // An empty name is a column that is skipped.
  ImpTmpl Template(FileFormat format, const std::vector<std::string>& columns,
                   ClassNum category = kNone) const {
    // A default argument cannot name a member such as `books`, so kNone stands for it and is
    // replaced here.
    if (category == kNone) category = books;
    ImpTmpl tmpl{.name = "Test", .category = GetClassEntry(category).name, .format = format};
    ColumnMap map;
    for (const std::string& name : columns)
      map.push_back(name.empty() ? kNone : Fld(category, name));
    StoreImpTplMap(tmpl, category, map);
    return tmpl;
  }

  ImportResult Import(const ImpTmpl& tmpl, std::string_view contents) {
    PutFile(file, contents);
    // Only the record of messages is cleared; replies and stepsLeft keep what the test has set.
    user.shown.clear();
    return ImportFile(tmpl, file, user);
  }
  // Reads back the file that Import also writes to, so a later call replaces the contents.
  // Messages are not cleared here, so they add up over several exports.
  std::string Export(const ImpTmpl& tmpl) {
    EXPECT_TRUE(ExportFile(tmpl, {file}, user)) << user.lastText;
    return FileContents(file);
  }
  std::string Text(const std::string& book, const std::string& field) const {
    return TextOf(books, FindObjByName(books, book), field);
  }

  const Path file = home / "file";
  // Members are initialized in the order of their declaration: both categories have to exist
  // before `by` can link them.
  const ClassNum people = BuildClass("People");
  const ClassNum books = BuildClass("Books", {{"Pages", FldType::kNumber},
                                              {"Price", FldType::kCurrency},
                                              {"Bought", FldType::kDate},
                                              {"At", FldType::kTime},
                                              {"Read", FldType::kCheckBox},
                                              RadioGroup("Cover", {"Soft", "Hard"}),
                                              {.name = "Shelf", .attrText = "A1", .maxLength = 5},
                                              LongText("Notes"),
                                              Calculation("Double", "[Pages]*2")});
  const LinkNum by = BuildLink(books, "By", people, "Wrote");
  ScriptedMonitor user;
};

}  // namespace vantrell
