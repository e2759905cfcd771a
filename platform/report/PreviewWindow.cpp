#include "platform/report/PreviewWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/report/Output.h"
#include "platform/report/Printers.h"
#include "platform/services/Services.h"

namespace report {

namespace {

// The print of the pages shown: a PDF file named by the PDF chooser when the program's printer is the PDF entry
// (`jobName` suggests its name), otherwise the current printer without its dialog. False when the user refuses
// the PDF name.
bool printShownDocument(const Document& doc, const QString& jobName, QWidget* parent) {
  if (isPdfPrinter(programPrinter())) {
    const QString path = choosePdfPath(jobName + QStringLiteral(".pdf"));
    if (path.isEmpty()) return false;
    exportPdf(doc, path);
    return true;
  }
  return printOnCurrentPrinter(doc, false, parent);
}

}  // namespace

PreviewWindow::PreviewWindow(std::shared_ptr<const Document> doc, QWidget* parent)
    : QDialog(parent), doc_(std::move(doc)), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  setObjectName(QStringLiteral("PreviewWindow"));
  pages_ = new QPrintPreviewWidget(printer_.get(), this);
  connect(pages_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* target) { printDocument(*doc_, *target); });
  connect(pages_, &QPrintPreviewWidget::previewChanged, this, &PreviewWindow::showPageNumber);

  auto* keys = new QToolBar(this);
  printAction_ = keys->addAction(QStringLiteral("列印"), this, &PreviewWindow::print);
  keys->addSeparator();
  keys->addAction(QStringLiteral("整頁"), pages_, &QPrintPreviewWidget::fitInView);
  keys->addAction(QStringLiteral("頁寬"), pages_, &QPrintPreviewWidget::fitToWidth);
  keys->addAction(QStringLiteral("放大"), pages_, [this] { pages_->zoomIn(); });
  keys->addAction(QStringLiteral("縮小"), pages_, [this] { pages_->zoomOut(); });
  keys->addSeparator();
  keys->addAction(QStringLiteral("上一頁"), pages_, [this] {
    pages_->setCurrentPage(pages_->currentPage() - 1);
    showPageNumber();
  });
  keys->addAction(QStringLiteral("下一頁"), pages_, [this] {
    pages_->setCurrentPage(pages_->currentPage() + 1);
    showPageNumber();
  });
  pageNumber_ = new QLabel(keys);
  keys->addWidget(pageNumber_);
  keys->addSeparator();
  keys->addAction(QStringLiteral("關閉"), this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(keys);
  layout->addWidget(pages_, 1);
  resize(900, 700);
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::showPageNumber() {
  pageNumber_->setText(QStringLiteral(" %1 / %2 ").arg(pages_->currentPage()).arg(pages_->pageCount()));
}

void PreviewWindow::print() {
  try {
    if (printShownDocument(*doc_, windowTitle(), this)) accept();
  } catch (const std::exception& e) {
    platform::prompter().message(QString::fromUtf8(e.what()), windowTitle(), platform::Icon::Critical,
                                 platform::Buttons::Ok);
  }
}

QWidget* showPreview(const Report& report, bool modal, QWidget* parent) {
  // The preview belongs to the window that asked for it (the active one when none is named), so that it opens
  // in front of that window and stays there.
  if (!parent) parent = QApplication::activeWindow();
  auto* dialog = new PreviewWindow(std::make_shared<const Document>(report.layout()), parent);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(!report.Title.isEmpty() ? report.Title : report.Tag);
  if (report.WindowLeft >= 0 && report.WindowTop >= 0) {
    const double px = dialog->logicalDpiX() / 1440.0;
    dialog->move(qRound(report.WindowLeft * px), qRound(report.WindowTop * px));
  }
  if (modal) {
    dialog->exec();
    return nullptr;
  }
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  return dialog;
}

}  // namespace report
