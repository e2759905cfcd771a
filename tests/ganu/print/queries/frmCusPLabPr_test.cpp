// The master query's labels: the customer label sheet printed to PDF, each query's own label settings, the lines
// the chosen columns take, the sideways face, and a typed condition that stays restricted when labels reuse it.
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStandardPaths>

#include "ganu/print/queries/frmCusFind.h"
#include "ganu/print/queries/frmCusPLabPr.h"
#include "platform/report/Output.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/print/queries/LabelTestSupport.h"
#include "tests/support/LaidOut.h"

namespace ganu::queries {
namespace {

using test::u;

class CustomerLabelTest : public test::LabelWindowTest {
 protected:
  void openCustomers() {
    dialog.STy = u("客戶");
    dialog.load();
  }
  frmCusFind dialog;
};

TEST_F(CustomerLabelTest, ACustomerLabelSheetPrintsTheQueriedRowsFieldsInOrder) {
  ASSERT_FALSE(QStandardPaths::findExecutable(u("pdftotext")).isEmpty());
  openCustomers();
  dialog.CmbTxt[0]->setEditText(u("C"));  // 編號 contains C
  dialog.Command1_Click();
  chooseLabels({u("名稱"), u("公司地址"), u("電話")});
  dialog.Cmd_LabPr_Click();
  EXPECT_TRUE(prompter->shown.empty()) << prompter->last().text.toStdString();
  ASSERT_EQ(pdfCount, 1);
  EXPECT_EQ(test::pdfText(lastPdf()),
            u("大同五金行台中市西屯區文心路1號04-1111永興機械台北市中山區南京東路2號"));
  // The customer query keeps its own choice; the product labels' keys are untouched.
  EXPECT_EQ(settings->get(u("Settings"), u("CusFind2LabSet21"), {}), u("1,2,3,"));
  EXPECT_TRUE(settings->get(u("Settings"), u("CusFind2LabSet22"), {}).startsWith(u("名稱,公司地址,電話,")));
  EXPECT_EQ(settings->get(u("Settings"), u("PrtLabSet21"), u("<none>")), u("<none>"));

  // The chooser's caption and list come from the query's table.
  frmCusPLabPr chooser;
  chooser.STy = u("廠商");
  chooser.SetTy = u("FacFind2");
  chooser.load();
  EXPECT_EQ(chooser.windowTitle(), u("廠商標籤列印設定"));
  EXPECT_TRUE(chooser.fa->CellChecked(1, frmLabPr::ColTick));  // its own defaults
  EXPECT_EQ(chooser.fa->TextMatrix(1, frmLabPr::ColName), u("編號"));
}

TEST_F(CustomerLabelTest, TheChosenColumnsSitInTheMiddleOfTheLabelAndTheFontOptionTurnsTheFace) {
  // The lines n chosen columns take, read on the laid-out labels.
  const QStringList all = {u("編號"), u("名稱"), u("公司地址"), u("電話"), u("傳真"), u("統一編號")};
  const std::vector<std::vector<int>> lines = {{3}, {3, 4}, {2, 3, 4}, {2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}};
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    const QStringList columns = all.mid(0, n);
    std::vector<QVariant> row;
    for (int k = 0; k < n; ++k) row.push_back(u("v%1").arg(k + 1));
    report::Report r = createRptLabPr();
    r.setDataSource(labelFeed(columns, db::Recordset(columns, {row}), false));
    const report::Page p = report::laidOut(r).pages.front();
    for (int line = 1; line <= kLabelLines; ++line) {
      const auto found = std::find(lines[size_t(n - 1)].begin(), lines[size_t(n - 1)].end(), line);
      const QString expected =
          found == lines[size_t(n - 1)].end() ? QString() : u("v%1").arg(found - lines[size_t(n - 1)].begin() + 1);
      const QStringList texts = p.texts(u("Text%1").arg(line));
      EXPECT_EQ(texts.value(0), expected) << line;
    }
  }

  // Titles: the column's name and a full-width colon; a null value leaves them alone.
  const report::Table feed =
      labelFeed({u("電話")}, db::Recordset({u("電話")}, {{u("04-1111")}, {QVariant()}}), true);
  EXPECT_EQ(feed.rows[0][3].toString(), u("電話：04-1111"));
  EXPECT_EQ(feed.rows[1][3].toString(), u("電話："));
  EXPECT_EQ(labelFeed({u("電話")}, db::Recordset({u("電話")}, {{QVariant()}}), false).rows[0][3].toString(), QString());

  // The font option of the chooser that printed last decides the face of the next labels.
  openCustomers();
  test::CapturedReports reports;
  for (bool sideways : {true, false}) {
    chooseLabels({u("名稱")}, false, sideways);
    dialog.Cmd_LabPr_Click();
    ASSERT_TRUE(reports.last);
    EXPECT_EQ(reports.captions.last(), u("客戶標籤列印"));
    const report::Page p = report::laidOut(*reports.last).pages.front();
    ASSERT_EQ(p.texts(u("Text3")).size(), 3);  // one label per customer
    for (const report::Item* item : p.find(u("Text3")))
      EXPECT_EQ(item->font.Name, sideways ? kSidewaysFace : kUprightFace);
    EXPECT_EQ(p.find(u("Text3")).front()->font.Size, 11.25);
  }
}

// The ink of the middle line of a label of "一一一" (three horizontal strokes) drawn in the stored face.
QRect inkOfMiddleLine(const QString& fontOption) {
  platform::SaveSetting(kLabelSection, kLabelFontKey, fontOption);
  report::Report r = createRptLabPr();
  r.setDataSource(labelFeed({u("名稱")}, db::Recordset({u("名稱")}, {{u("一一一")}}), false));
  const report::Page page = report::laidOut(r).pages.front();
  const QRect box = page.find(u("Text3")).front()->rect;
  QImage image(700, 1200, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  report::paintPage(painter, page, 0.1);
  painter.end();
  QRect ink;
  for (int y = box.top() / 10; y <= box.bottom() / 10; ++y)
    for (int x = box.left() / 10; x <= box.right() / 10; ++x)
      if (qGray(image.pixel(x, y)) < 128) ink = ink.united(QRect(x, y, 1, 1));
  return ink;
}

TEST_F(CustomerLabelTest, TheSidewaysFaceTurnsTheCharactersOnTheirSide) {
  const QRect upright = inkOfMiddleLine(u("0"));
  const QRect sideways = inkOfMiddleLine(u("1"));
  ASSERT_FALSE(upright.isEmpty());
  ASSERT_FALSE(sideways.isEmpty());
  // Upright, the strokes lie flat; on their side they stand up, each a short vertical bar.
  EXPECT_LE(upright.height(), 3);
  EXPECT_GE(sideways.height(), upright.height() + 4);
  EXPECT_EQ(report::mapFont(kSidewaysFace), report::mapFont(kUprightFace));
}

TEST_F(CustomerLabelTest, LabelsReuseATypedConditionOnlyUnderRestrictedReading) {
  openCustomers();
  test::CapturedReports reports;
  // A typed condition selects the labels as it selected the grid.
  dialog.SqlTxt->setText(u("名稱 = '大同五金行' OR 編號 = 'X9'"));
  dialog.Command1_Click();
  chooseLabels({u("編號")});
  dialog.Cmd_LabPr_Click();
  ASSERT_TRUE(reports.last);
  EXPECT_EQ(report::laidOut(*reports.last).pages.front().texts(u("Text3")), (QStringList{u("C1"), u("X9")}));

  // One that reads another table is refused in the search, and again when the labels reuse it.
  reports.last.reset();
  dialog.SqlTxt->setText(u("編號 IN (SELECT 編號 FROM 廠商)"));
  prompter->clear();
  dialog.Command1_Click();
  ASSERT_EQ(prompter->shown.size(), 1u);
  prompter->clear();
  chooseLabels({u("編號")});
  dialog.Cmd_LabPr_Click();
  EXPECT_FALSE(reports.last);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, u("錯誤"));
}

TEST_F(CustomerLabelTest, OpenedOnATableItCannotReadItShowsTheErrorAndAnEmptyList) {
  frmCusPLabPr chooser;
  chooser.STy = u("不存在的表");
  chooser.SetTy = u("NoFind2");
  EXPECT_NO_THROW(chooser.show());
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, u("錯誤"));
  EXPECT_EQ(chooser.fa->Rows(), 1);
  chooser.CmdExit_Click();
  EXPECT_TRUE(chooser.PrLabStr.isEmpty());
}

}  // namespace
}  // namespace ganu::queries
