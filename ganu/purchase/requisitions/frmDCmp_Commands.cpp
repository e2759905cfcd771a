// The requisition's print key: the print options with the lines to print, the printout of the stage they chose.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "ganu/core/Session.h"
#include "ganu/core/WindowPlacement.h"
#include "ganu/purchase/requisitions/RequisitionPrint.h"
#include "ganu/purchase/requisitions/frmDCmp.h"
#include "ganu/records/RecordPrint.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::purchase::requisitions {

namespace {

int printSetting(const char* key, const char* fallback) {
  return text::clampToInt<int>(text::readNumber(
      platform::GetSetting(QStringLiteral("PrintSet"), QString::fromUtf8(key), QString::fromUtf8(fallback))));
}

QString chosen(const QCheckBox* box, const char* ticked, const char* unticked) {
  return QString::fromUtf8(box->isChecked() ? ticked : unticked);
}

}  // namespace

void frmDCmp::PrintRequisition() {
  const KeepInFront front(this);
  records::PrintRequest request;
  request.kind = QStringLiteral("請採單");
  request.documentKind = QStringLiteral("請採單");
  request.defaultPage = 0;
  request.lines = fa;
  if (!records::askPrintOptions(request)) return;
  RequisitionPrint print;
  print.printout = printoutOf(printSetting("Prt301", "0"));
  print.formsOnly = printSetting("Prt302", "0") == 1;
  print.separators = printSetting("Prt303", "1") != 0;
  const std::vector<RequisitionPrintRow> rows = RequisitionPrintRows(*fa, printSetting("Prt304", "0") != 0);
  const auto field = [this](const char* column) { return fieldMap()->text(QString::fromUtf8(column)); };
  std::map<QString, QString>& c = print.captions;
  c[QStringLiteral("Label1")] = session().gCompanyName;
  c[QStringLiteral("Lab7")] = field("編號");
  switch (print.printout) {
    case Printout::Requisition:
      c[QStringLiteral("Lab10")] = MBox_Imp[1]->text();
      c[QStringLiteral("Lab301")] = Budget->currentText();
      c[QStringLiteral("Lab303")] = field("請購人");
      c[QStringLiteral("Lab304")] = field("請購部門");
      c[QStringLiteral("Lab305")] = field("請購核准");
      c[QStringLiteral("Lab306")] = MBox_Imp[2]->text();
      c[QStringLiteral("Lab307")] = field("請購備註");
      break;
    case Printout::Purchase:
      c[QStringLiteral("Lab10")] = MBox_Imp[4]->text();
      c[QStringLiteral("Lab301")] = chosen(Chk[0], "附比、議價比較表", "");
      c[QStringLiteral("Lab302")] = Comb[0]->currentText();
      c[QStringLiteral("Lab303")] = field("採購人");
      c[QStringLiteral("Lab304")] = field("採購部門");
      c[QStringLiteral("Lab305")] = field("採購核准");
      c[QStringLiteral("Lab306")] = MBox_Imp[6]->text();
      c[QStringLiteral("Lab307")] = field("採購備註");
      c[QStringLiteral("Lab21")] = field("合計");
      c[QStringLiteral("Lab22")] = field("稅金");
      c[QStringLiteral("Lab23")] = field("總計");
      break;
    case Printout::Acceptance:
      c[QStringLiteral("Lab10")] = MBox_Imp[7]->text();
      c[QStringLiteral("Lab301")] = chosen(Chk[1], "整批驗收", "分批驗收");
      c[QStringLiteral("Lab302")] = chosen(Chk[2], "合格", "不合格");
      c[QStringLiteral("Lab303")] = field("驗收人");
      c[QStringLiteral("Lab304")] = field("驗收部門");
      c[QStringLiteral("Lab305")] = field("檢驗說明");
      c[QStringLiteral("Lab307")] = field("驗收備註");
      break;
  }
  // Only the two half-page modes are offered for this document; the A4 modes print nothing.
  if (session().gPrintMode > 1) return;
  report::Report report = RequisitionReport(print, rows);
  records::outputReport(report, printoutTitle(print.printout) + QStringLiteral(" 列印"), this);
}

}  // namespace ganu::purchase::requisitions
