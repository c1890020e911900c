/*
 * Checks the text that the test framework prints for the toolkit's value types: numbers in braces,
 * names in quotes, and style flags and kinds as words.
 */
#include <gmock/gmock.h>

#include "platform/ui/color.h"
#include "platform/ui/drawn_shape.h"
#include "platform/ui/font.h"
#include "platform/ui/geometry.h"

namespace vantrell::ui {
namespace {

// A failed expectation shows the values as they are written in the test, not as bytes.
TEST(ValueTextTest, ATestFailureShowsTheValuesAsWritten) {
  EXPECT_EQ(testing::PrintToString(Rect{56, -30, 72, 48}), "{56, -30, 72, 48}");
  // Made from a corner and a size, yet printed by its edges: 2 + 10 = 12 and 3 + 20 = 23.
  EXPECT_EQ(testing::PrintToString(Rect::At(Point{2, 3}, Size{10, 20})), "{2, 3, 12, 23}");
  EXPECT_EQ(testing::PrintToString(Point{-4, 7}), "{-4, 7}");
  EXPECT_EQ(testing::PrintToString(Size{640, 480}), "{640, 480}");
  EXPECT_EQ(testing::PrintToString(Color{255, 0, 128}), "{255, 0, 128}");
  EXPECT_EQ(testing::PrintToString(Font{"Liberation Sans", 80, true}),
            "{\"Liberation Sans\", 80, bold}");
  // Flags that are not set leave no word, and an empty name still prints its quotes.
  EXPECT_EQ(testing::PrintToString(
                Font{.size = 105, .italic = true, .underline = true, .strikeout = true}),
            "{\"\", 105, italic, underline, strikeout}");
  EXPECT_EQ(testing::PrintToString(DrawnShape{.kind = DrawnShape::kRounded,
                                              .box = {1, 2, 30, 40},
                                              .color = {0, 0, 255},
                                              .width = 1,
                                              .corner = {4, 4}}),
            "{kRounded, {1, 2, 30, 40}, {0, 0, 255}, 1, {4, 4}, {}}");
  // Fields left at their defaults are printed too, so a line shows an empty box, and the rounded
  // shape above ends in an empty list of points.
  EXPECT_EQ(
      testing::PrintToString(DrawnShape{.kind = DrawnShape::kLine, .points = {{0, 0}, {5, -5}}}),
      "{kLine, {0, 0, 0, 0}, {0, 0, 0}, 0, {0, 0}, {{0, 0}, {5, -5}}}");
}

}  // namespace
}  // namespace vantrell::ui
