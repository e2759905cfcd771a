// The employee card printed to PDF through the print options, with its fields in their printed forms.
#include "ganu/master/staff/EmployeeCard.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "ganu/master/staff/frmStuf.h"
#include "ganu/records/RecordPrint.h"
#include "platform/report/Printers.h"
#include "tests/ganu/master/staff/StaffFixture.h"

namespace ganu::staff {
namespace {

class EmployeeCardTest : public test::StaffTest {
 protected:
  // A yes as the window stores it (1) and as older rows hold it (-1).
  EmployeeCardTest() {
    master().execute(QStringLiteral(
        "INSERT INTO 員工 (編號, 姓名, 身分證號, 生日, 到職日, 離職日, 本薪, 稅計配偶, 全勤獎金, 班別1, 班別2, 工作部門, "
        "連絡郵號, 連絡地址) VALUES ('S00001', '陳大文', 'A123456789', 0, 20230115, 20230115, 32000, 1, 0, -1, 0, "
        "'業務部', '100', '台北市中正區')"));
    session.gCompanyName = QStringLiteral("甲乙股份有限公司");
  }
};

TEST_F(EmployeeCardTest, BothCardsPrintToPdfWithTheirFields) {
  ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
  session.gPriceFmt = QStringLiteral("0");
  for (int mode : {3, 1}) {
    const QString text = printToPdf(mode, [] {
      auto* w = new frmStuf;
      w->show();
      w->RunToolbarKey(records::keys::Print);
    });
    for (const char* field : {"甲乙股份有限公司", "員工基本報表", "員工編號:", "S00001", "員工姓名:", "陳大文", "身分證字號:",
                              "A123456789", "到職日期:", "2023/01/15", "本薪:", "32,000", "稅計配偶:", "是", "全勤獎金:",
                              "否", "班別1:", "有", "班別2:", "無", "工作部門:", "業務部", "100", "台北市中正區",
                              "備註二:"})
      EXPECT_TRUE(text.contains(QString::fromUtf8(field))) << mode << " " << field << " missing from " << text.toStdString();
  }
}

TEST_F(EmployeeCardTest, TheRowTakesThePrintedFormsOfDatesMoneyAndFlags) {
  session.gPriceFmt = QStringLiteral("0.00");
  session.gYMDate = 1;
  const std::optional<report::Table> row = employeeCardRow(QStringLiteral("S00001"));
  ASSERT_TRUE(row);
  ASSERT_EQ(row->columns.size(), 41);
  const auto value = [&](const char* column) {
    return row->rows.at(0).at(size_t(row->columnIndex(QString::fromUtf8(column)))).toString();
  };
  EXPECT_EQ(value("生日"), QString());
  EXPECT_EQ(value("離職日期"), QStringLiteral("112/01/15"));
  EXPECT_EQ(value("本薪"), QStringLiteral("32,000.00"));
  EXPECT_EQ(value("班別1"), QStringLiteral("有"));
  EXPECT_FALSE(employeeCardRow(QStringLiteral("NOBODY")));
}

TEST_F(EmployeeCardTest, BothLayoutsCarryThePostcodeCaptionsHiddenBesideTheirBoxes) {
  const std::optional<report::Table> row = employeeCardRow(QStringLiteral("S00001"));
  ASSERT_TRUE(row);
  for (const int mode : {1, 2}) {
    const report::Report card = buildEmployeeCard(*row, mode, QString());
    const struct {
      const char* label;
      const char* caption;
      const char* box;
    } postcodes[] = {{"Label18", "戶籍郵號 :", "Text14"}, {"Label20", "連絡郵號 :", "Text16"}};
    for (const auto& p : postcodes) {
      const report::Control* label = card.detail().find(QString::fromUtf8(p.label));
      ASSERT_TRUE(label) << mode << p.label;
      EXPECT_EQ(label->Caption, QString::fromUtf8(p.caption));
      EXPECT_FALSE(label->Visible);
      ASSERT_TRUE(card.detail().find(QString::fromUtf8(p.box))) << mode << p.box;
    }
  }
}

}  // namespace
}  // namespace ganu::staff
