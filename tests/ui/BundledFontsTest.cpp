// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include "ui/BundledFonts.h"
#include "ui/ClockFaceControls.h"
#include "ui/DialogControls.h"

namespace ui {
namespace {

// Every widget test sees the faces the program registers at start.
class BundledFontsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { ASSERT_TRUE(AddBundledFonts()); }
};

const ::testing::Environment* const Registered =
    ::testing::AddGlobalTestEnvironment(new BundledFontsEnvironment);

struct FaceRow {
  const char* name;
  QFont font;
};

void PrintTo(const FaceRow& row, std::ostream* os) {
  *os << row.name;
}

class BundledFaceTest : public ::testing::TestWithParam<FaceRow> {};

TEST_P(BundledFaceTest, IsDrawnWithTheBuiltInFaceWhateverTheMachineHas) {
  const QFontInfo info(GetParam().font);
  EXPECT_EQ(info.family(), QLatin1String(BundledSans));
  EXPECT_TRUE(QFontDatabase::families().contains(QLatin1String(BundledSans)));
}

INSTANTIATE_TEST_SUITE_P(Rows, BundledFaceTest,
                         ::testing::Values(FaceRow{"TheTimeFields", TimeFieldFont()},
                                           FaceRow{"TheClockCaptions", WindowFont(11)},
                                           FaceRow{"TheDialogs", DialogFont()}));

// The narrow cut keeps the design's digits: nine pixels each at 19 pixels, as the narrow faces
// of Helvetica's and Arial's widths draw them, so that "00" fits the 20-pixel field.
TEST(BundledFontsTest, NarrowDigitsAreNinePixelsWideAtTheDesignedHeight) {
  const QFontMetrics metrics(TimeFieldFont());
  EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('0')), 9);
  EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("00")), 17);
}

}  // namespace
}  // namespace ui
