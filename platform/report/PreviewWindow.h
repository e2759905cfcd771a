#pragma once
#include <QAbstractScrollArea>
#include <QDialog>
#include <map>
#include <memory>

#include "platform/report/Report.h"

class QLabel;

namespace report {

// The pages of a report one below the other, at a zoom that fits the page's width (the start), a whole page, or
// is set step by step. Only the pages in view are laid out and drawn, each laid out with those next to it and
// kept while it stays near the view, so that a report of any length shows at once.
class PageView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit PageView(std::shared_ptr<const PagedReport> report, QWidget* parent = nullptr);

  int pageCount() const { return report_->pageCount(); }
  // The page at the top of the view (from 1); setting it scrolls that page to the top.
  int currentPage() const;
  void setCurrentPage(int page);
  void fitInView();
  void fitToWidth();
  void zoomIn();
  void zoomOut();
  // Lays the pages in view out again.
  void updatePreview();

  // Page `number` laid out (with the pages next to it, unless they are held already).
  const Page& page(int number);
  // How many laid-out pages the view holds.
  int heldPages() const { return int(held_.size()); }

 Q_SIGNALS:
  // The page in view or the zoom changed.
  void previewChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  enum class Zoom { FitWidth, FitPage, Set };
  double pixelsPerTwip() const;
  int pageHeight() const;  // pixels, the gap below a page included
  void setZoom(Zoom zoom, double scale = 0);
  void placeScrollBars();
  void dropDistantPages(int around);

  std::shared_ptr<const PagedReport> report_;
  QSize paper_;  // twips
  Zoom zoom_ = Zoom::FitWidth;
  double scale_ = 0;  // pixels per twip when set step by step
  std::map<int, Page> held_;
};

// The print preview: the pages of one report with zoom and page keys. Its print key sends the pages where a
// direct print would: to the program's printer, or to a PDF file named by the PDF chooser when the program's
// printer is the PDF entry. It keeps its own copy of the report, so the one it came from may change or go away.
class PreviewWindow : public QDialog {
  Q_OBJECT

 public:
  PreviewWindow(std::shared_ptr<const PagedReport> report, QWidget* parent = nullptr);
  ~PreviewWindow() override;

  // The print key: prints the pages and closes the window; a PDF name refused leaves the window open, a failure
  // is reported in a box and leaves it open too.
  void print();

  PageView* pages() const { return pages_; }
  QAction* printAction() const { return printAction_; }

 private:
  void showPageNumber();

  std::shared_ptr<const PagedReport> report_;
  PageView* pages_;
  QLabel* pageNumber_;
  QAction* printAction_;
};

// Shows the report in a preview window in front of `parent` (the active window when null), raised and active.
// Modeless: returns at once, the window keeps its own copy of the report and deletes itself when closed; the
// window is returned. Modal: returns when the window closes (null result).
QWidget* showPreview(const Report& report, bool modal, QWidget* parent = nullptr);

}  // namespace report
