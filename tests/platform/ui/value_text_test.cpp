#include <gmock/gmock.h>

#include "platform/ui/color.h"
#include "platform/ui/geometry.h"

namespace vantrell::ui {
namespace {

// A failed expectation shows the values as they are written in the test, not as bytes.
TEST(ValueTextTest, ATestFailureShowsTheValuesAsWritten) {
  EXPECT_EQ(testing::PrintToString(Rect{56, -30, 72, 48}), "{56, -30, 72, 48}");
  EXPECT_EQ(testing::PrintToString(Rect::At(Point{2, 3}, Size{10, 20})), "{2, 3, 12, 23}");
  EXPECT_EQ(testing::PrintToString(Point{-4, 7}), "{-4, 7}");
  EXPECT_EQ(testing::PrintToString(Size{640, 480}), "{640, 480}");
  EXPECT_EQ(testing::PrintToString(Color{255, 0, 128}), "{255, 0, 128}");
}

}  // namespace
}  // namespace vantrell::ui
