// The compact page: items given by hand read back exactly, and pages copied out of a document live on their own.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/report/Output.h"
#include "tests/support/LaidOut.h"

namespace report {
namespace {

// Geometry is compared by kind: a Line item by its line, the other kinds by their rect. The one
// that doesn't apply is left unchecked.
void expectSameItem(const Item& got, const Item& want) {
  EXPECT_EQ(got.kind, want.kind);
  if (want.kind == Item::Kind::Line)
    EXPECT_EQ(got.line, want.line);
  else
    EXPECT_EQ(got.rect, want.rect);
  EXPECT_EQ(got.text, want.text);
  // QString counts a null text equal to an empty one, so the check above would let a lost null
  // through; this one tells them apart.
  EXPECT_EQ(got.text.isNull(), want.text.isNull());
  EXPECT_EQ(got.font, want.font);
  EXPECT_EQ(got.align, want.align);
  EXPECT_EQ(got.wordWrap, want.wordWrap);
  EXPECT_EQ(got.filled, want.filled);
  EXPECT_EQ(got.penWidth, want.penWidth);
  EXPECT_EQ(got.color, want.color);
  EXPECT_EQ(got.fill, want.fill);
  // The image is a shared pointer, so this compares addresses: the very QImage put in must come
  // back, not an equal copy.
  EXPECT_EQ(got.image, want.image);
  EXPECT_EQ(got.section, want.section);
  EXPECT_EQ(got.control, want.control);
  EXPECT_EQ(got.record, want.record);
}

TEST(ReportPages, ItemsGivenByHandReadBackAsGivenAndShareTheirLook) {
  Item title;
  title.rect = QRect(600, 100, 5000, 405);
  title.text = QStringLiteral("出貨單");
  title.font = FontSpec{QStringLiteral("標楷體"), 18, true, false, true};
  title.align = Align::Center;
  title.wordWrap = false;
  title.color = 0xff112233;
  title.section = QStringLiteral("Section2");
  title.control = QStringLiteral("Label1");
  Item rule;
  rule.kind = Item::Kind::Line;
  rule.line = QLine(600, 900, 11400, 900);
  rule.penWidth = 30;
  rule.control = QStringLiteral("Line1");
  rule.record = 7;
  Item band;
  band.kind = Item::Kind::Rect;
  band.rect = QRect(700, 950, 4000, 60);
  band.filled = true;
  band.fill = 0xffc81e1e;
  band.control = QStringLiteral("Shape20");
  Item logo;
  logo.kind = Item::Kind::Image;
  logo.rect = QRect(0, 0, 1000, 700);
  logo.image = std::make_shared<const QImage>(QImage(4, 3, QImage::Format_RGB32));
  logo.control = QStringLiteral("Image1");
  Item again = title;  // the same look on another line, with a text of its own
  again.rect.translate(0, 500);
  again.text = QString();

  Page page;
  for (const Item& i : {title, rule, band, logo, again}) page.items.push_back(i);
  ASSERT_EQ(page.items.size(), 5u);
  // Position and text don't split a style: title and again give one, and rule, band and logo one
  // each, so five items make four.
  EXPECT_EQ(page.items.styles()->size(), 4u);  // the two titles share one style
  expectSameItem(page.items[0], title);
  expectSameItem(page.items[1], rule);
  expectSameItem(page.items[2], band);
  expectSameItem(page.items[3], logo);
  expectSameItem(page.items[4], again);
  expectSameItem(page.items.item(4), again);
  // Control names match without regard to case, and an item with a null text still takes its place
  // in the list.
  EXPECT_EQ(page.texts(QStringLiteral("label1")), (QStringList{QStringLiteral("出貨單"), QString()}));
  ASSERT_EQ(page.find(QStringLiteral("LINE1")).size(), 1u);
  // The pointer found equals the address operator[] gives, so both reach the same stored object.
  EXPECT_EQ(page.find(QStringLiteral("LINE1"))[0], &page.items[1]);
}

// Five records that fill two pages: the header's 500 and three details of 2000 make 6500, while a
// fourth would need 8500, above the 7920 of the paper painted below (792 pixels at scale 0.1).
Report smallForm(const QString& title) {
  Report r;
  r.Title = title;
  r.PaperSize = Paper::HalfLetter;
  r.pageHeader().Height = 500;
  // The header comes on each page with the title, the page number and the page count, such as "甲
  // 1/2".
  r.pageHeader().addLabel(QStringLiteral("Label1"), QStringLiteral("%i %p/%P"), 0, 0, 5000, 300);
  r.detail().Height = 2000;
  r.detail().addTextBox(QStringLiteral("Code"), QStringLiteral("v"), 0, 0, 2000, 300);
  r.setDataSource(Table({QStringLiteral("v")}, {{QStringLiteral("A")}, {QStringLiteral("B")}, {QStringLiteral("C")},
                                                {QStringLiteral("D")}, {QStringLiteral("E")}}));
  return r;
}

TEST(ReportPages, PagesCopiedOutOfADocumentLiveOnTheirOwn) {
  Page first = report::laidOut(smallForm(QStringLiteral("甲"))).pages.at(0);
  Page kept;
  // An item already held shows that assignment replaces the old content: kept must later list D
  // and E alone.
  kept.items.push_back(Item{});
  kept = report::laidOut(smallForm(QStringLiteral("乙"))).pages.at(1);  // assigned over a page of its own
  // back() gives an lvalue, so std::move is needed to reach the move constructor; the document it
  // is taken from ends with this statement.
  Page moved = std::move(report::laidOut(smallForm(QStringLiteral("丙"))).pages.back());
  // The documents are gone: the pages keep their items.
  EXPECT_EQ(first.texts(QStringLiteral("Label1")), QStringList{QStringLiteral("甲 1/2")});
  EXPECT_EQ(first.texts(QStringLiteral("Code")), (QStringList{"A", "B", "C"}));
  EXPECT_EQ(kept.texts(QStringLiteral("Label1")), QStringList{QStringLiteral("乙 2/2")});
  EXPECT_EQ(kept.texts(QStringLiteral("Code")), (QStringList{"D", "E"}));
  EXPECT_EQ(moved.texts(QStringLiteral("Code")), (QStringList{"D", "E"}));

  // A copy changed leaves its original as it was.
  Page copy = first;
  Item extra;
  extra.text = QStringLiteral("加");
  extra.control = QStringLiteral("Code");
  copy.items.push_back(extra);
  EXPECT_EQ(copy.texts(QStringLiteral("Code")), (QStringList{"A", "B", "C", "加"}));
  EXPECT_EQ(first.texts(QStringLiteral("Code")), (QStringList{"A", "B", "C"}));

  QImage paper(1224, 792, QImage::Format_RGB32);
  paper.fill(Qt::white);
  QPainter painter(&paper);
  // Scale 0.1 turns the label's 5000 by 300 units into about 500 by 30 pixels.
  paintPage(painter, kept, 0.1);
  painter.end();
  int inked = 0;  // the title was drawn
  // Forty rows stand for 400 units, less than the header's 500, so the records' texts can't add to
  // the count.
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 300; ++x) inked += paper.pixel(x, y) != QColor(Qt::white).rgb();
  EXPECT_GT(inked, 20);
}

}  // namespace
}  // namespace report
