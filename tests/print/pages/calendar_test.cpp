#include "engine/settings/prefs.h"
#include "engine/values/date_text.h"
#include "tests/print/pages/print_test.h"

namespace vantrell {
namespace {

using namespace res::print_options;

class CalendarPrintTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    diary = BuildClass(
        "Diary",
        {{"Date", FldType::kDate}, {"Start Time", FldType::kTime}, {"End Time", FldType::kTime}});
    Meet("Lunch", 11, "12:00PM", "1:00PM");
    Meet("Jog", 11, "6:00AM", "6:45AM");
    Meet("Opera", 11, "9:30PM", "11:00PM");
    Meet("Holiday", 15, "", "");
    Meet("Quarterly review with all the heads", 16, "10:00AM", "11:30AM");
  }

  static DayNum March(int day) { return MakeDayNum(3, 1, 2026) + day - 1; }

  void Meet(const std::string& name, int day, const std::string& start, const std::string& end) {
    BuildObj(diary, name,
             {{"Date", FormatDate(March(day))}, {"Start Time", start}, {"End Time", end}});
  }

  void Crowd(int day, int count) {
    for (int n = 0; n < count; ++n) Meet(Format("Call%03d", n), day, "2:00PM", "2:10PM");
  }

  void SendStyle(CalStyle style, int from, int to, std::vector<Script> scripts = {}) {
    const auto change = [&](PrintOpts& opts) {
      opts.calStyle = style;
      opts.fromDay = March(from);
      opts.toDay = March(to);
    };
    Send(NewView(ViewType::kCalendar, diary), change, scripts);
  }

  std::vector<PrintedPage> PrintStyle(CalStyle style, int from, int to) {
    SendStyle(style, from, to);
    return tray->Take();
  }

  // In points, as the printer measures the text font of so many points.
  static double WidthOf(std::string_view text, int points) {
    return ui::ScreenTextWidth(text, Dots(points)) * 72.0 / dev::kPrinterDpi;
  }
  static double CharWidth(int points) {
    return ui::ScreenMetrics(Dots(points)).averageWidth * 72.0 / dev::kPrinterDpi;
  }

  ClassNum diary = kNone;

 private:
  // A font of the screen as large as one of the printer.
  static ui::Font Dots(int points) {
    return {.face = "Helv", .size = 10 * points * dev::kPrinterDpi / ui::kScreenDpi};
  }
};

TEST_F(CalendarPrintTest, TheDialogProposesTheDaysOfEachStyle) {
  Prefs.firstWeekday = 1;
  OpenNewView(ViewType::kCalendar, {diary});
  user.Menu("File", "Print...", [](UserDialog dlg) {
    EXPECT_FALSE(dlg.Enabled(kStartTime));
    dlg.Click("Day Planner");
    EXPECT_EQ(dlg.Text(kStartTime), "9:00AM");
    EXPECT_EQ(dlg.Entries(kStartTime).back(), "noon");
    dlg.Click("9 Hour");
    EXPECT_EQ(dlg.Entries(kStartTime).back(), "3:00PM");
    dlg.Click("Week Planner");
    EXPECT_EQ(dlg.Text(kFrom) + dlg.Text(kTo), FormatDate(March(9)) + FormatDate(March(15)));
    for (const auto& [edit, text, message] :
         {std::tuple{kTo, "3/1/2026", 439}, {kTo, "", 441}, {kFrom, "soon", 440}}) {
      dlg.Type(edit, text);
      dlg.Click("OK", InfoBox(message));
    }
    dlg.Click("Month Planner");
    dlg.Click("OK");
  });
  const PrintedPage page = tray->Take().at(0);
  EXPECT_THAT(page.Text(), HasSubstr("March 2026 Mon Tue Wed Thu Fri Sat Sun 1 2"));
  EXPECT_GT(page.Word("Holiday").left, page.width * 6 / 7 - 18);
}

TEST_F(CalendarPrintTest, LineListsTheDaysThatHaveEntries) {
  Crowd(17, 60);
  const std::vector<PrintedPage> pages = PrintStyle(CalStyle::kLine, 1, 31);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_THAT(pages[0].Text(),
              AllOf(HasSubstr("6:00AM 6:45AM Jog 12:00PM 1:00PM Lunch 9:30PM"),
                    HasSubstr("Sunday - " + FormatDate(March(15)) + " Holiday Monday"),
                    Not(HasSubstr("Thursday"))));
  EXPECT_THAT(pages[1].Text(),
              AllOf(HasSubstr("February 2026"), HasSubstr("April 2026"), EndsWith("Call059")));

  // A page takes lines, a day's blank line and caption as any other, until fewer than two are
  // left below the last one, which may be a blank line.
  ASSERT_TRUE(WriteMargins({.margins = Margins{100, 100, 100, 100}}));
  for (int day = 1; day <= 31; ++day) Meet("Walk", day, "7:00AM", "8:00AM");
  const std::vector<PrintedPage> walks = PrintStyle(CalStyle::kLine, 1, 31);
  ASSERT_GT(walks.size(), 2u);
  std::vector<double> walkTops;  // The entries of the first two days are three lines apart.
  for (const PrintedWord& word : walks[0].words) {
    if (word.text == "Walk") walkTops.push_back(word.top);
  }
  ASSERT_GE(walkTops.size(), 2u);
  const double lh = (walkTops[1] - walkTops[0]) / 3;
  const double bottom = walks[0].height - 72;
  for (size_t page = 0; page + 1 < walks.size(); ++page) {
    const double last = walks[page].words.back().top;
    EXPECT_GT(last, bottom - 4 * lh - 0.5) << page;
    EXPECT_LE(last, bottom - 2 * lh + 0.5) << page;
  }
}

TEST_F(CalendarPrintTest, WeekPlannerPrintsWholeWeeksInFixedBoxes) {
  Crowd(14, 12);
  const std::vector<PrintedPage> pages = PrintStyle(CalStyle::kWeekPlanner, 11, 20);
  ASSERT_EQ(pages.size(), 1u);
  const PrintedPage& page = pages[0];
  EXPECT_LT(page.Word("Quarterly").top, page.Word("Jog").top);  // Next Monday, in the first box.
  EXPECT_GT(page.Word("Holiday").left, page.width / 2 - 18);
  EXPECT_THAT(page.Text(), AllOf(HasSubstr("(more) Sunday"), HasSubstr("all the heads")));

  SendStyle(CalStyle::kWeekPlanner, 11, 16);
  EXPECT_TRUE(tray->TakeAll().empty());
}

TEST_F(CalendarPrintTest, MonthPlannerRunsFromItsFirstDayToTheEndOfItsLastMonth) {
  Crowd(40, 30);
  const std::vector<PrintedPage> pages = PrintStyle(CalStyle::kMonthPlanner, 15, 32);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_THAT(pages[0].Text(), HasSubstr("Fri Sat 15 Holiday 16 10:00AM Quarterly"));
  EXPECT_THAT(pages[1].Text(), AllOf(HasSubstr("April 2026"), HasSubstr("(more) 10 11")));
}

// Every text is in the plain text font. A week entry too wide for its box keeps on its first
// line every character that fits there and goes on 16 characters in.
TEST_F(CalendarPrintTest, PlannersPrintPlainTextWhereTheirCharactersFall) {
  const std::string wide(35, 'W');
  Meet(wide, 17, "10:00AM", "11:00AM");
  const PrintedPage week = PrintStyle(CalStyle::kWeekPlanner, 16, 22).at(0);
  const PrintedWord caption = week.Word("Tuesday");
  EXPECT_NEAR(caption.right - caption.left, WidthOf("Tuesday", 10), 0.5);
  std::vector<PrintedWord> parts;
  for (const PrintedWord& word : week.words) {
    if (word.text.find_first_not_of('W') == std::string::npos) parts.push_back(word);
  }
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0].text.size() + parts[1].text.size(), wide.size());
  const double start = week.Word("10:00AM-11:00AM").left;
  // The left boxes end two characters before the middle of the area, their text one earlier.
  const double room = week.width / 2 - 3 * CharWidth(10);
  EXPECT_LE(parts[0].right, room + 0.5);
  EXPECT_GT(parts[0].right + WidthOf("W", 10), room - 0.5);
  EXPECT_NEAR(parts[1].left - start, 16 * CharWidth(10), 0.5);

  // The weekday names of a month stand at the middle of their columns less two characters;
  // the day numbers half a character in.
  const PrintedPage month = PrintStyle(CalStyle::kMonthPlanner, 1, 31).at(0);
  const double column = month.Word("Wed").left - month.Word("Tue").left;
  const double cw = CharWidth(8);
  EXPECT_NEAR(month.Word("Tue").left - month.Word("10").left, column / 2 - 2 * cw - cw / 2, 0.5);

  // A line of the Line style is one run of text: start, a blank, end, a blank and the name.
  const PrintedPage list = PrintStyle(CalStyle::kLine, 11, 11).at(0);
  EXPECT_NEAR(list.Word("6:45AM").left - list.Word("6:00AM").right, WidthOf(" ", 10), 0.5);
  EXPECT_NEAR(list.Word("Jog").left - list.Word("6:45AM").right, WidthOf(" ", 10), 0.5);
  const PrintedWord day = list.Word("Wednesday");
  EXPECT_NEAR(day.right - day.left, WidthOf("Wednesday", 10), 0.5);
}

// A week's title, in its own size, is centred over the two columns of boxes, or starts at the
// left margin where it is wider than they are.
TEST_F(CalendarPrintTest, AWeekTitleIsCentredOverTheBoxesOrStartsAtTheMargin) {
  const auto title = [](const PrintedPage& page) {
    const double top = page.Word("Monday").top;
    PrintedWord line = page.Word("Monday");
    for (const PrintedWord& word : page.words) {
      if (word.top == top) line.right = word.right;
    }
    return line;
  };
  // The boxes' texts start a character in; the right column starts a box's width further.
  const auto boxesLeft = [&](const PrintedPage& page) {
    return page.Word("Tuesday").left - CharWidth(10);
  };
  const PrintedPage wide = PrintStyle(CalStyle::kWeekPlanner, 16, 22).at(0);
  const double box = wide.Word("Thursday").left - wide.Word("Tuesday").left;
  EXPECT_NEAR(title(wide).left + title(wide).right, 2 * (boxesLeft(wide) + box), 1);

  ASSERT_TRUE(WriteMargins({.margins = Margins{200, 25, 200, 25}}));
  const PrintedPage narrow = PrintStyle(CalStyle::kWeekPlanner, 16, 22).at(0);
  const PrintedWord shown = title(narrow);
  EXPECT_GT(shown.right - shown.left,
            2 * (narrow.Word("Thursday").left - narrow.Word("Tuesday").left));
  EXPECT_NEAR(shown.left, boxesLeft(narrow), 0.5);
  EXPECT_NEAR(shown.bottom - shown.top, title(wide).bottom - title(wide).top, 0.5);
}

TEST_F(CalendarPrintTest, DayPlannerPlacesHoursAndToDos) {
  const ClassNum toDos = BuildClass("To-do", {{"Due Date", FldType::kDate},
                                              RadioGroup("Priority", {"A", "B"}),
                                              {"Completed", FldType::kCheckBox}});
  const std::string today = FormatDate(March(11));
  BuildObj(toDos, "Done", {{"Due Date", today}, {"Completed", "Yes"}});
  BuildObj(toDos, "Later", {{"Due Date", today}, {"Priority", "B"}});
  BuildObj(toDos, "Urgent", {{"Due Date", today}});
  BuildObj(toDos, "Tomorrow", {{"Due Date", FormatDate(March(12))}});

  const std::vector<PrintedPage> pages = PrintStyle(CalStyle::kDayPlanner, 11, 12);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_THAT(pages[0].Text(), AllOf(StartsWith("Wednesday March 11, 2026"),
                                     HasSubstr("Diary P C To-do 9 AM 10 AM 11 AM 12 PM 1 PM"),
                                     EndsWith("Notes: A N Urgent B N Later A Y Done")));
  const auto top = [&](const char* word) { return pages[0].Word(word).top; };
  EXPECT_NEAR((top("Opera") - top("Jog")) / (top("Lunch") - top("Jog")), 13.0 / 4, 0.01);
  EXPECT_THAT(pages[1].Text(), EndsWith("Tomorrow"));
}

TEST_F(CalendarPrintTest, AFullDayGoesOnInTheNotesAndOnNumberedPages) {
  Crowd(11, 100);
  const std::vector<PrintedPage> pages = PrintStyle(CalStyle::kDayPlanner, 11, 11);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_THAT(pages[0].Text(), EndsWith("(more) Page 1"));
  EXPECT_THAT(pages[2].Text(), EndsWith("Call099 Page 3"));
  EXPECT_EQ(WordsOf(pages, "Call").size(), 100u * 8 - 1);

  WriteMargins({Margins{250, 25, 250, 25}});
  SendStyle(CalStyle::kDayPlanner, 11, 11, {InfoBox(431)});
  WriteMargins({Margins{25, 300, 25, 300}});
  SendStyle(CalStyle::kDayPlanner, 11, 11, {InfoBox(432)});
}

TEST_F(CalendarPrintTest, DetailsAreThoseOfThePrintedDays) {
  const std::vector<PrintedPage> pages =
      Print(NewView(ViewType::kCalendar, diary), [](PrintOpts& opts) {
        opts.printAs = PrintAs::kDetailOnly;
        opts.fromDay = March(12);
        opts.toDay = March(15);
      });
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_THAT(pages[0].Text(), HasSubstr("Name: Holiday"));
}

}  // namespace
}  // namespace vantrell
