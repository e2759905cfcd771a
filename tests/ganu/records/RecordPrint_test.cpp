// The preview of a record print with the PDF entry as the program's printer: its print key writes the PDF file the
// program asks for, with no dialog of its own left open.
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTimer>

#include "ganu/records/RecordPrint.h"
#include "platform/report/PreviewWindow.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/RecordFixture.h"

namespace ganu::records {
namespace {

class PreviewPrintTest : public test::RecordTest {
 protected:
  static report::Report card() {
    report::Report r;
    r.pageHeader().Height = 600;
    r.pageHeader().addLabel(QStringLiteral("Label1"), QStringLiteral("員工資料卡"), 0, 0, 3000, 400);
    return r;
  }
  static report::PreviewWindow* openPreview() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* preview = qobject_cast<report::PreviewWindow*>(w); preview && preview->isVisible()) return preview;
    return nullptr;
  }
  QString pdfPath() const { return tempPath(QStringLiteral("card.pdf")); }
  // The PDF chooser's answers, one per question; "" refuses.
  QStringList answers;
  int asked = 0;
  test::PdfPrintScope pdf{[](const PrintRequest&) { return true; },
                          [this](const QString&, const QString& name) {
                            EXPECT_EQ(name, QStringLiteral("員工資料 列印.pdf"));
                            return answers.value(asked++);
                          }};
};

// The half-page preview stays open beside its window: its print key writes the file and closes it.
TEST_F(PreviewPrintTest, ThePreviewsPrintKeyWritesThePdfTheProgramAsksFor) {
  session.gPrintMode = 0;
  answers = {pdfPath()};
  report::Report r = card();
  outputReport(r, QStringLiteral("員工資料 列印"));
  QPointer<report::PreviewWindow> preview = openPreview();
  ASSERT_TRUE(preview);
  EXPECT_EQ(prompter->last().text, QStringLiteral("中一刀預覽列印，以直印方式輸出印表機！"));
  preview->printAction()->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(test::pdfText(pdfPath()).contains(QStringLiteral("員工資料卡")));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(preview);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The A4 preview is modal: a refused file name keeps it open and writes nothing, a file that cannot be written is
// reported in a box and keeps it open too; a named file is written and the preview closes, leaving nothing modal.
TEST_F(PreviewPrintTest, ARefusedOrFailedPdfKeepsTheModalPreviewOpenUntilAPrintSucceeds) {
  session.gPrintMode = 2;
  answers = {QString(), tempPath(QStringLiteral("no-such-folder/card.pdf")), pdfPath()};
  bool stillOpen = false;
  QTimer::singleShot(0, [&] {
    auto* preview = qobject_cast<report::PreviewWindow*>(QApplication::activeModalWidget());
    if (!preview) return;
    preview->printAction()->trigger();
    preview->printAction()->trigger();
    stillOpen = preview->isVisible();
    preview->printAction()->trigger();
  });
  QTimer::singleShot(5000, [] {
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  report::Report r = card();
  outputReport(r, QStringLiteral("員工資料 列印"));
  EXPECT_EQ(asked, 3);
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().icon, platform::Icon::Critical);
  EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("no-such-folder"))) << prompter->last().text.toStdString();
  EXPECT_TRUE(test::pdfText(pdfPath()).contains(QStringLiteral("員工資料卡")));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace ganu::records
