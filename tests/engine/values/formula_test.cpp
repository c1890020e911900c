/*
 * Checks formulas on two levels: EvalCalcExpr works out typed arithmetic, while EncodeCalcExpr
 * turns field names into letters that EvalFormula later looks up. Values are whole numbers, and
 * where decimals or currency take part they count hundredths. A coded formula has to outlive
 * changes of the locale and of the field table.
 */
#include "engine/values/formula.h"

#include "tests/engine/values/locale_test.h"

namespace vantrell {
namespace {

class FormulaTest : public LocaleTest {
 protected:
  FormulaTest() {
    fields[3] = {"Price", FldType::kCurrency};
    fields[4] = {"Quantity", FldType::kNumber};
    fields[5] = {"Note", FldType::kText};
  }

  // With a price of $1,234.56 and a quantity of 300.
  std::optional<int32_t> Eval(std::string_view coded) const {
    // The price is passed in hundredths and the quantity as a plain number, as their field types
    // require.
    return EvalFormula(coded, fields, [](FldNum field) { return field == 3 ? 123456 : 300; });
  }

  FldTable fields;
};

TEST_F(FormulaTest, CalculatesExactly) {
  // 7/2 rounds up to 4, and 2/3 with decimals gives 67 hundredths. 50000*50000/50000 passes
  // although its first product exceeds 32 bits, since only the result must fit. The last two cases
  // go past 64 bits and nest 100000 deep, and must come back empty too.
  const std::tuple<std::string, bool, std::optional<int32_t>> cases[] = {
      {"2*(3+4) - -1", false, 15},
      {"-6/2", false, -3},
      {"2/1", false, 2},
      {"7/2", false, 4},
      {"40000*40000", false, 1'600'000'000},
      {"50000*50000/50000", false, 50000},
      {"2/3", true, 67},
      {"-$10.00/4", true, -250},
      {"$7.00/$0.10", true, 7000},
      {"$(5)+1", true, -400},
      {"50000*50000", false, {}},
      {"2147483647+1", false, {}},
      {"1/0", false, {}},
      {"(1", false, {}},
      {"1 2", false, {}},
      {"", false, {}},
      {"2000000000*2000000000*2000000000", false, {}},
      {std::string(100000, '('), false, {}}};
  for (const auto& [text, decimals, value] : cases) {
    EXPECT_EQ(EvalCalcExpr(text, decimals), value) << text.substr(0, 40);
  }
}

TEST_F(FormulaTest, CodesAndEvaluatesFields) {
  EXPECT_EQ(EncodeCalcExpr(fields, "[Price]*[Quantity]").coded, "c*d");
  EXPECT_EQ(Eval("c*d"), 37036800);
  EXPECT_EQ(Eval("d/7"), 43);
  // A currency amount makes the result count hundredths: 300/7 is 42.857, so 4286 here but 43
  // above.
  EXPECT_EQ(Eval("d/$7"), 4286);
  fields[4] = {};
  // The coded d still points at the emptied field, so there is no value, and decoding shows
  // (none).
  EXPECT_EQ(Eval("c*d"), std::nullopt);
  EXPECT_EQ(DecodeCalcExpr(fields, "c*d"), "[Price]*[(none)]");
}

TEST_F(FormulaTest, SaysWhyAFormulaIsRefused) {
  // The number 0 means accepted. A fraction passes only with the currency symbol, as $1.50 does
  // and 1.5 does not.
  const std::pair<const char*, int> cases[] = {{"[Price]/([Quantity]-1)", 0},
                                               {"$1.50+1", 0},
                                               {"1.5+1", 124},
                                               {"[Note]+1", 118},
                                               {"[Price", 125},
                                               {"[Price]x[Quantity]", 125},
                                               {"[Price][Price]", 125},
                                               {"", 125},
                                               {"1+1+1+1+1+1+1+1+1+1+1", 130}};
  for (const auto& [typed, number] : cases) {
    const Message* fault = EncodeCalcExpr(fields, typed).fault;
    EXPECT_EQ(fault ? fault->number : 0, number) << typed;
  }
}

TEST_F(FormulaTest, ACurrencySymbolIsNeverTakenForAField) {
  UseLocale("sCurrency=\xE2\x82\xAC\niCurrency=3");
  const std::string typed = "[Quantity]*2.50 \x80";
  const std::string coded = EncodeCalcExpr(fields, typed).coded;
  EXPECT_EQ(DecodeCalcExpr(fields, coded), typed);
  // The code was made under another locale and must still give 300 times 2.50, or 75000
  // hundredths.
  UseLocale("");
  EXPECT_EQ(Eval(coded), 75000);
}

}  // namespace
}  // namespace vantrell
