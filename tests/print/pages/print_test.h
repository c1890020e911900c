// The fixture of the printing tests: the program with the PDF printer, and a few people.
#pragma once

#include <gmock/gmock.h>

#include "engine/items/obj_order.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "platform/os/format.h"
#include "print/print_view.h"
#include "print/setup/margins.h"
#include "resources/dialogs/print_options.h"
#include "tests/driver/app_test.h"
#include "tests/support/pdf_tray.h"
#include "views/store/report_columns.h"
#include "views/window/open_view.h"

namespace vantrell {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Tests rely on the exact people made here: Adams is item 0 and Baker item 1, the ages add up to 5
// and the fees to 1210.50, Baker has no fee, and Adams alone has an employer. Changing these
// values shifts expected texts and page counts.
class PrintTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    tray.emplace();
    firms = BuildClass("Firms", {{.name = "Town", .maxLength = 20}});
    people = BuildClass("People", {{.name = "City", .maxLength = 16},
                                   {"Age", FldType::kNumber},
                                   {"Fee", FldType::kCurrency},
                                   {"Member", FldType::kCheckBox},
                                   LongText("Notes")});
    // Both categories must exist before the connection, and Acme before Adams, whose field 'Works
    // for Firms' names it. That field name joins the connection's name to the category at its
    // other end.
    employer = BuildLink(people, "Works for", firms, "Employs");
    BuildObj(firms, "Acme", {{"Town", "Leeds"}});
    BuildObj(people, "Adams, Ann",
             {{"City", "Oslo"}, {"Age", "1"}, {"Fee", "10.50"}, {"Works for Firms", "Acme"}});
    BuildObj(people, "Baker, Bob", {{"City", "Bern"}, {"Age", "2"}, {"Member", "Yes"}});
    BuildObj(people, "Brown, Cy", {{"City", "Rome"}, {"Age", "2"}, {"Fee", "1200"}});
  }

  static ViewRec NewView(ViewType type, ClassNum category) {
    return std::get<ViewRec>(MakeDefaultViewRec(type, {category}));
  }

  // A report of these fields, each with the column that suits it.
  static RptLyt Columns(ClassNum category, std::initializer_list<std::string_view> names) {
    RptLyt layout = ClearReportLayout();
    // Leaves just the named fields, in the order given; tests reach them as cols[0], cols[1] and
    // so on.
    layout.cols.clear();
    for (const std::string_view name : names) {
      RptCol& col = layout.cols.emplace_back(InitReportCol(layout.labelsFont.index));
      col.field = FindFldByName(category, name);
      SetReportColDefaults(GetFldDesc(category, col.field), col, layout);
      // Keeps several columns side by side on a page; a test that wants a wide one sets it
      // afterwards.
      col.width = std::min(col.width, 20);
    }
    return layout;
  }

  static ViewRec Report(ClassNum category, const RptLyt& layout) {
    ViewRec view = NewView(ViewType::kReport, category);
    view.SetLayout(layout);
    return view;
  }

  // Prints all items as an agent does, with the default options as `change` leaves them.
  static void Send(const ViewRec& view, const std::function<void(PrintOpts&)>& change = {},
                   std::vector<Script> scripts = {}) {
    PrintOpts opts = DefaultPrtOptions(view);
    // An empty function would throw when called.
    if (change) change(opts);
    // The scripts answer the boxes that printing brings up; without scripts, none is expected.
    Expecting(scripts, [&] { PrintViewItems(view, *GetClassObjSet(view.category()), opts); });
  }

  std::vector<PrintedPage> Print(const ViewRec& view,
                                 const std::function<void(PrintOpts&)>& change = {}) {
    Send(view, change);
    return tray->Take();
  }

  void AddPeople(int count) const {
    // Names are nine characters long up to Person999, which tests use to count them. A second call
    // begins at Person000 again.
    for (int n = 0; n < count; ++n) {
      BuildObj(people, Format("Person%03d", n), {{"City", "Lisbon"}, {"Age", std::to_string(n)}});
    }
  }

  // "w001 w002 ...", which tells where a long text was broken.
  static std::string Words(int count) {
    std::string text;
    // Numbers are padded to three digits and no space stands at either end, so the text can be
    // compared with what WordsOf collects.
    for (int n = 1; n <= count; ++n) text += Format(n == 1 ? "w%03d" : " w%03d", n);
    return text;
  }

  static std::string WordsOf(const std::vector<PrintedPage>& pages, std::string_view start) {
    std::string text;
    for (const PrintedPage& page : pages) {
      for (const PrintedWord& word : page.words) {
        // Joins with single spaces in page order. The match heeds case: 'w' skips 'Works'.
        if (word.text.starts_with(start)) text += (text.empty() ? "" : " ") + word.text;
      }
    }
    return text;
  }

  // Empty until SetUp has run AppTest's part, and destroyed before the base class is.
  std::optional<PdfTray> tray;
  ClassNum firms = kNone;
  ClassNum people = kNone;
  LinkNum employer = kNone;
};

}  // namespace vantrell
