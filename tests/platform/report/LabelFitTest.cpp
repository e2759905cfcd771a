// Labels sized to their captions in the print font: one-line boxes widen on the side away from their alignment
// and take a whole line's height, the texts of a printed line are moved apart only as far as they now meet, and
// the line is kept within the paper; boxes of several lines, growing boxes and page numbers keep their size.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <cmath>

#include "platform/report/Fonts.h"
#include "platform/report/Report.h"
#include "tests/support/LaidOut.h"

namespace report {
namespace {

const FontSpec kFont{QStringLiteral("新細明體"), 12};

int widthOf(const QString& text) { return textWidth(text, kFont); }
int lineHeight() { return int(std::ceil(QFontMetricsF(printFont(kFont)).height())); }

TEST(LabelFit, OneLineLabelsWidenAwayFromTheirAlignmentAndTakeALinesHeight) {
  const QString caption = QStringLiteral("查詢期間：");
  const int need = widthOf(caption);
  ASSERT_GT(need, 1000);
  const struct {
    Align align;
    int left;  // where the fitted box starts
  } cases[] = {{Align::Left, 2000}, {Align::Right, 2000 - (need - 1000)}, {Align::Center, 2000 - (need - 1000) / 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.align));
    Section s(QStringLiteral("Section2"), SectionKind::PageHeader, 1000);
    Control& label = s.addLabel(QStringLiteral("Label12"), caption, 2000, 100, 1000, 240, kFont, c.align);
    fitLabelsToText(s, 20000);
    EXPECT_EQ(label.Width, need);
    EXPECT_EQ(label.Left, c.left);
    EXPECT_GE(label.Height, lineHeight());
  }
}

TEST(LabelFit, BoxesOfSeveralLinesGrowingBoxesAndPageNumbersKeepTheirSize) {
  Section s(QStringLiteral("Section2"), SectionKind::PageHeader, 2000);
  const QString longText = QStringLiteral("這是一段很長的備註文字，要在方框裏換行");
  Control& tall = s.addLabel(QStringLiteral("Lab307"), longText, 0, 0, 1500, 1245, kFont);
  Control& grows = s.addLabel(QStringLiteral("Lab6"), longText, 0, 1300, 1500, 270, kFont);
  grows.CanGrow = true;
  Control& page = s.addLabel(QStringLiteral("Label15"), QStringLiteral("%P"), 3000, 0, 100, 270, kFont);
  Control& broken = s.addLabel(QStringLiteral("Lab9"), QStringLiteral("第一行\r\n第二行"), 5000, 0, 400, 600, kFont);
  fitLabelsToText(s, 20000);
  EXPECT_EQ(tall.Width, 1500);
  EXPECT_EQ(tall.Height, 1245);
  EXPECT_EQ(grows.Width, 1500);
  EXPECT_EQ(page.Width, 100);
  EXPECT_EQ(broken.Width, 400);
}

// A printed line as the analysis headers have it: caption, value, caption, value up to the right edge.
TEST(LabelFit, TextsOfALineAreMovedApartOnlyAsFarAsTheyMeetAndStayOnThePaper) {
  Section s(QStringLiteral("Section2"), SectionKind::PageHeader, 1000);
  Control& caption1 = s.addLabel(QStringLiteral("Label5"), QStringLiteral("查詢品項："), 30, 420, 1185, 270, kFont);
  Control& value1 = s.addLabel(QStringLiteral("Label16"), QStringLiteral("A001"), 1215, 420, 6150, 270, kFont);
  Control& caption2 = s.addLabel(QStringLiteral("Label12"), QStringLiteral("查詢期間："), 7455, 375, 1185, 270, kFont);
  Control& value2 = s.addLabel(QStringLiteral("Lab2"), QStringLiteral("112/12/01 ~ 112/12/31"), 8625, 375, 2385, 270, kFont);
  Control& below = s.addLabel(QStringLiteral("Cap1"), QStringLiteral("廠商名稱"), 75, 810, 1440, 255, kFont);
  const int limit = 10900;
  fitLabelsToText(s, limit);
  // Each text whole in its box.
  for (const Control* c : {&caption1, &value1, &caption2, &value2}) {
    SCOPED_TRACE(c->Name.toStdString());
    EXPECT_GE(c->Width, widthOf(c->Caption));
  }
  // The value after the first caption moved by just what the caption grew; the period ends at the paper's edge and
  // its caption moved left with it; the next line stays where it was.
  EXPECT_EQ(value1.Left, 30 + widthOf(caption1.Caption));
  EXPECT_EQ(value2.Left + value2.Width, limit);
  EXPECT_LE(caption2.Left + widthOf(caption2.Caption), value2.Left);
  EXPECT_EQ(below.Left, 75);
  EXPECT_EQ(below.Top, 810);

  // The fitted boxes as the layout places them: each text within its item.
  Report r;
  r.ReportWidth = limit;
  r.pageHeader() = s;
  r.setDataSource(Table({QStringLiteral("P01")}, {{QStringLiteral("x")}}));
  const Document d = report::laidOut(r);
  ASSERT_FALSE(d.pages.empty());
  for (const QString& name : {QStringLiteral("Label12"), QStringLiteral("Lab2")}) {
    const std::vector<const Item*> items = d.pages[0].find(name);
    ASSERT_EQ(items.size(), 1u) << name.toStdString();
    EXPECT_GE(items[0]->rect.width(), widthOf(items[0]->text)) << name.toStdString();
  }
}

}  // namespace
}  // namespace report
