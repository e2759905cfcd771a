#pragma once
#include <QCheckBox>
#include <QRadioButton>

#include "ganu/print/queries/frmLabPr.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/Printers.h"
#include "tests/ganu/print/queries/PrintTestSupport.h"
#include "tests/ganu/print/queries/QueryTestSupport.h"

namespace ganu::queries::test {

// A data folder with products and customers, whose prints go to PDF files in the test's folder.
class LabelWindowTest : public QueryWindowTest {
 protected:
  LabelWindowTest() {
    session.gConnMaster->execute(u("INSERT INTO 產品 (編號, 名稱, 庫存, 售價) VALUES ('P1', '不鏽鋼螺絲', 10.5, 80), "
                                   "('P2', '六角螺帽', 3, 20), ('P3', '平華司', NULL, 5)"));
    session.gConnMaster->execute(
        u("INSERT INTO 客戶 (編號, 名稱, 公司地址, 電話) VALUES ('C1', '大同五金行', '台中市西屯區文心路1號', '04-1111'), "
          "('C2', '永興機械', '台北市中山區南京東路2號', NULL), ('X9', '其他公司', '高雄市', '07-9999')"));
    chooserBefore_ = report::setPdfPathChooser([this](const QString&, const QString&) {
      ++pdfCount;
      return lastPdf();
    });
    report::setProgramPrinter(report::pdfPrinterName());
  }
  ~LabelWindowTest() override {
    report::setPdfPathChooser(chooserBefore_);
    report::setProgramPrinter({});
  }
  QString lastPdf() const { return tempPath(u("labels-%1.pdf").arg(pdfCount)); }

  // Ticks exactly the rows named `names` in a label chooser.
  static void tickOnly(frmLabPr& chooser, const QStringList& names) {
    for (int r = 1; r < chooser.fa->Rows(); ++r)
      chooser.fa->setCellChecked(r, 0, names.contains(chooser.fa->TextMatrix(r, 1)));
  }
  static int rowOf(const frmLabPr& chooser, const QString& name) {
    for (int r = 1; r < chooser.fa->Rows(); ++r)
      if (chooser.fa->TextMatrix(r, 1) == name) return r;
    return -1;
  }
  // The next label chooser prints `names` (moved into that order at the top), with the title flag and font.
  void chooseLabels(const QStringList& names, bool titles = false, bool sideways = false) {
    onNextModal<frmLabPr>([names, titles, sideways](frmLabPr& chooser) {
      for (int i = 0; i < names.size(); ++i) {
        for (int r = rowOf(chooser, names.at(i)); r > i + 1; --r) {
          chooser.fa->select(r, 1);
          chooser.Command3_Click();
        }
      }
      tickOnly(chooser, names);
      chooser.Chk->setChecked(titles);
      chooser.Op[sideways ? 1 : 0]->setChecked(true);
      chooser.CmdPr_Click();
    });
  }

  int pdfCount = 0;

 private:
  report::PdfPathChooser chooserBefore_;
};

}  // namespace ganu::queries::test
