#pragma once
#include <QDialog>
#include <memory>

#include "platform/report/Report.h"

class QLabel;
class QPrintPreviewWidget;
class QPrinter;

namespace report {

// The print preview: the laid-out pages of one report with zoom and page keys. Its print key sends the pages
// where a direct print would: to the program's printer, or to a PDF file named by the PDF
// chooser when the program's printer is the PDF entry. It keeps its own copy of the pages, so the report it came
// from may change or go away.
class PreviewWindow : public QDialog {
  Q_OBJECT

 public:
  PreviewWindow(std::shared_ptr<const Document> doc, QWidget* parent = nullptr);
  ~PreviewWindow() override;

  // The print key: prints the pages and closes the window; a PDF name refused leaves the window open, a failure
  // is reported in a box and leaves it open too.
  void print();

  QPrintPreviewWidget* pages() const { return pages_; }
  QAction* printAction() const { return printAction_; }

 private:
  void showPageNumber();

  std::shared_ptr<const Document> doc_;
  std::unique_ptr<QPrinter> printer_;  // the preview's own device; nothing is sent to it
  QPrintPreviewWidget* pages_;
  QLabel* pageNumber_;
  QAction* printAction_;
};

// Shows the report in a preview window in front of `parent` (the active window when null), raised and active.
// Modeless: returns at once, the window keeps its own copy of the pages and deletes itself when closed; the
// window is returned. Modal: returns when the window closes (null result).
QWidget* showPreview(const Report& report, bool modal, QWidget* parent = nullptr);

}  // namespace report
