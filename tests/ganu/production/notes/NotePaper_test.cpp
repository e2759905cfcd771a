// The paper of the notes' printouts follows the output chosen in the print options: the half-letter form
// (8.5 x 5.5 in) for the half-page modes, A4 for the others.
#include <QLineEdit>

#include "ganu/production/notes/frmDFmPrt.h"
#include "ganu/production/notes/frmDGPrt.h"
#include "tests/ganu/production/notes/NoteFixture.h"
#include "tests/support/PrintToPdf.h"

namespace ganu::production::test {
namespace {

class NotePaperTest : public NoteTest {
 protected:
  // The page size of the window's printout in the given mode, in inches.
  QSizeF printedPaper(records::RecordWindow* w, int mode) {
    const QString target = tempPath(QStringLiteral("paper/out%1").arg(++printed_));
    ganu::test::printToPdf(session, target, mode, [w] { w->RunToolbarKey(records::keys::Print); });
    return ganu::test::pdfPageInches(target + QStringLiteral(".pdf"));
  }
  int printed_ = 0;
};

TEST_F(NotePaperTest, EachNotePrintsOnThePaperOfTheChosenMode) {
  StockNoteWindow* requisition = open<frmDGPrt>();
  requisition->RunToolbarKey(records::keys::New);
  requisition->Txt[1]->setText(QStringLiteral("D1"));
  putLines(requisition->fa, {{QStringLiteral("A"), 2}});
  requisition->RunToolbarKey(records::keys::Save);
  ASSERT_EQ(requisition->mode(), records::RecordMode::Browse);
  std::unique_ptr<QWidget> keep = std::move(window_);
  frmDFmPrt* inspection = open<frmDFmPrt>();
  inspection->RunToolbarKey(records::keys::New);
  inspection->Txt[1]->setText(QStringLiteral("S1"));
  inspection->lines()->lookupProduct(1, inspection::kCode, QStringLiteral("A"));
  inspection->RunToolbarKey(records::keys::Save);
  ASSERT_EQ(inspection->mode(), records::RecordMode::Browse);

  const struct {
    int mode;
    QSizeF inches;
  } cases[] = {{1, {8.5, 5.5}}, {3, {8.27, 11.69}}};
  for (records::RecordWindow* w : {static_cast<records::RecordWindow*>(requisition), static_cast<records::RecordWindow*>(inspection)}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(w->objectName().toStdString() + " mode " + std::to_string(c.mode));
      const QSizeF paper = printedPaper(w, c.mode);
      EXPECT_NEAR(paper.width(), c.inches.width(), 0.02);
      EXPECT_NEAR(paper.height(), c.inches.height(), 0.02);
    }
  }
}

}  // namespace
}  // namespace ganu::production::test
