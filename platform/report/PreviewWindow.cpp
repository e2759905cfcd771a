/*
 * Shows a paged report on screen, scrolled and zoomed, and prints it from there. One scale,
 * pixelsPerTwip(), is worked out afresh at each use from the viewport and the zoom; the scroll
 * ranges, the current page and the painting all derive from it, so placeScrollBars() has to follow
 * whatever changes it. Pages are laid out when painting first needs them, and a limited number
 * stay held. The view emits previewChanged when it scrolls, moves to a page or is refreshed, and
 * the window answers by rewriting its page number.
 */
#include "platform/report/PreviewWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/report/Output.h"
#include "platform/report/Printers.h"
#include "platform/services/Services.h"

namespace report {

namespace {

constexpr int kGap = 12;           // pixels around and between the pages
constexpr int kNearby = 1;         // pages laid out before and after one that comes into view
constexpr int kHeldPages = 16;     // the pages kept laid out, nearest the view
constexpr double kZoomStep = 1.25;

// The print of the pages shown: a PDF file named by the PDF chooser when the program's printer is the PDF entry
// (`jobName` suggests its name), otherwise the current printer without its dialog. False when the user refuses
// the PDF name.
bool printShownReport(const PagedReport& report, const QString& jobName, QWidget* parent) {
  if (isPdfPrinter(programPrinter())) {
    const QString path = choosePdfPath(jobName + QStringLiteral(".pdf"));
    if (path.isEmpty()) return false;
    exportPdf(report, path);
    return true;
  }
  // With no dialog shown there is nothing to cancel here; a refused PDF name is what makes this
  // function return false.
  return printReport(report, QString(), false, parent);
}

}  // namespace

// --- The pages ---------------------------------------------------------------------------------------------

PageView::PageView(std::shared_ptr<const PagedReport> report, QWidget* parent)
    : QAbstractScrollArea(parent), report_(std::move(report)), paper_(report_->frame().pageSize) {
  setObjectName(QStringLiteral("PageView"));
  viewport()->setBackgroundRole(QPalette::Dark);
  viewport()->setAutoFillBackground(true);
  verticalScrollBar()->setSingleStep(40);
  placeScrollBars();
}

// The gaps on both sides come off the viewport before fitting: 924 pixels leave 900, which over
// paper 12000 twips wide gives 0.075. The floors of 1 keep a viewport smaller than its gaps from
// giving a zero or negative scale.
double PageView::pixelsPerTwip() const {
  const QSize room = viewport()->size() - QSize(2 * kGap, 2 * kGap);
  const double width = std::max(1, room.width()) / double(std::max(1, paper_.width()));
  switch (zoom_) {
    case Zoom::FitWidth: return width;
    case Zoom::FitPage: return std::min(width, std::max(1, room.height()) / double(std::max(1, paper_.height())));
    case Zoom::Set: break;
  }
  return scale_;
}

// The step from one page's top to the next: the sheet and one gap, so 16000 twips at 0.075 give
// 1200 + 12 = 1212. Scrolling, page lookup and painting share this rounded value; rounding
// separately would let them drift apart over many pages.
int PageView::pageHeight() const { return int(std::lround(paper_.height() * pixelsPerTwip())) + kGap; }

void PageView::placeScrollBars() {
  const double scale = pixelsPerTwip();
  // The extra gap is the one above the first page. A long report at a high zoom can pass the range
  // of an int, hence 64 bits here and the clamp below.
  const qint64 total = qint64(pageHeight()) * pageCount() + kGap;
  const int width = int(std::lround(paper_.width() * scale)) + 2 * kGap;
  verticalScrollBar()->setPageStep(viewport()->height());
  verticalScrollBar()->setRange(0, int(std::clamp<qint64>(total - viewport()->height(), 0, INT_MAX)));
  horizontalScrollBar()->setPageStep(viewport()->width());
  horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
}

int PageView::currentPage() const {
  if (pageCount() == 0) return 0;
  const QScrollBar* bar = verticalScrollBar();
  // At the end of the scroll the last page counts as current, though its top may not reach the
  // viewport's. Three pages of step 1212 in a viewport 1400 high scroll to 3648 - 1400 = 2248 at
  // most, which the division would call page 2. A maximum of 0 means that everything fits, and
  // page 1 is current.
  if (bar->value() >= bar->maximum() && bar->maximum() > 0) return pageCount();
  return std::clamp(bar->value() / pageHeight() + 1, 1, pageCount());
}

void PageView::setCurrentPage(int page) {
  if (pageCount() == 0) return;
  page = std::clamp(page, 1, pageCount());
  verticalScrollBar()->setValue(int(std::min<qint64>(qint64(page - 1) * pageHeight(), INT_MAX)));
  Q_EMIT previewChanged();
}

void PageView::setZoom(Zoom zoom, double scale) {
  // Read before the zoom changes: the scroll value means a page only under the scale it was set
  // with.
  const int page = currentPage();
  zoom_ = zoom;
  scale_ = scale;
  placeScrollBars();
  setCurrentPage(page);
  viewport()->update();
}

void PageView::fitInView() { setZoom(Zoom::FitPage); }
void PageView::fitToWidth() { setZoom(Zoom::FitWidth); }
// Starts from the scale now in effect, so that zooming out of a fitted view goes on from the size
// shown. The argument is computed before setZoom() replaces the mode.
void PageView::zoomIn() { setZoom(Zoom::Set, pixelsPerTwip() * kZoomStep); }
void PageView::zoomOut() { setZoom(Zoom::Set, pixelsPerTwip() / kZoomStep); }

// Forgets the held pages, so that the next paint lays them out again.
void PageView::updatePreview() {
  held_.clear();
  placeScrollBars();
  viewport()->update();
  Q_EMIT previewChanged();
}

// Lays out the page with its neighbours not yet held, in one request: page 5 alone in view asks
// for 4 to 6, or 5 to 6 when 4 is held. The reference lasts only until a later call drops that
// page or updatePreview() clears them all.
const Page& PageView::page(int number) {
  auto found = held_.find(number);
  if (found != held_.end()) return found->second;
  int first = number, last = number;
  while (first > 1 && number - first < kNearby && !held_.count(first - 1)) --first;
  while (last < pageCount() && last - number < kNearby && !held_.count(last + 1)) ++last;
  for (Page& p : report_->pages(first, last)) held_.emplace(p.number, std::move(p));
  dropDistantPages(number);
  return held_.at(number);
}

// The page asked for is at distance 0, so it outlives the trimming and page() can still return it.
// With 4 to 20 held around 20, page 4 goes.
void PageView::dropDistantPages(int around) {
  while (int(held_.size()) > kHeldPages) {
    auto farthest = std::max_element(held_.begin(), held_.end(), [around](const auto& a, const auto& b) {
      return std::abs(a.first - around) < std::abs(b.first - around);
    });
    held_.erase(farthest);
  }
}

void PageView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  if (pageCount() == 0) return;
  const double scale = pixelsPerTwip();
  const int step = pageHeight();
  const QSize paper(int(std::lround(paper_.width() * scale)), step - kGap);
  const int top = verticalScrollBar()->value();
  const int left = std::max(kGap, (viewport()->width() - paper.width()) / 2) - horizontalScrollBar()->value();
  const QRect shown = event->rect();
  // Skips the pages above the area to repaint, so that they are not laid out. Scrolled to 1300
  // with a step of 1212, (1300 - 12) / 1212 + 1 starts at page 2, whose top is then at -76.
  const int firstPage = std::max(1, (top + shown.top() - kGap) / step + 1);
  for (int n = firstPage; n <= pageCount(); ++n) {
    const qint64 y = qint64(n - 1) * step + kGap - top;
    if (y > shown.bottom()) break;
    const QRect sheet(left, int(y), paper.width(), paper.height());
    painter.fillRect(sheet, Qt::white);
    painter.save();
    painter.setClipRect(sheet);
    painter.translate(sheet.topLeft());
    try {
      paintPage(painter, page(n), scale);
    } catch (const std::exception& e) {  // a page that cannot be laid out says why instead of ending the program
      // The sheet's rectangle is in viewport coordinates, so the translation to its corner must go
      // before the message is drawn.
      painter.resetTransform();
      painter.drawText(sheet.adjusted(kGap, kGap, -kGap, -kGap), Qt::TextWordWrap, QString::fromUtf8(e.what()));
    }
    painter.restore();
  }
}

void PageView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  const int page = currentPage();
  placeScrollBars();
  // A set zoom has the same page height at any window size, so its scroll position needs no
  // moving.
  if (zoom_ != Zoom::Set) setCurrentPage(page);
}

void PageView::scrollContentsBy(int, int) {
  viewport()->update();
  Q_EMIT previewChanged();
}

// --- The window --------------------------------------------------------------------------------------------

PreviewWindow::PreviewWindow(std::shared_ptr<const PagedReport> report, QWidget* parent)
    : QDialog(parent), report_(std::move(report)) {
  setObjectName(QStringLiteral("PreviewWindow"));
  pages_ = new PageView(report_, this);
  connect(pages_, &PageView::previewChanged, this, &PreviewWindow::showPageNumber);

  auto* keys = new QToolBar(this);
  printAction_ = keys->addAction(QStringLiteral("列印"), this, &PreviewWindow::print);
  keys->addSeparator();
  keys->addAction(QStringLiteral("整頁"), pages_, &PageView::fitInView);
  keys->addAction(QStringLiteral("頁寬"), pages_, &PageView::fitToWidth);
  keys->addAction(QStringLiteral("放大"), pages_, &PageView::zoomIn);
  keys->addAction(QStringLiteral("縮小"), pages_, &PageView::zoomOut);
  keys->addSeparator();
  keys->addAction(QStringLiteral("上一頁"), pages_, [this] { pages_->setCurrentPage(pages_->currentPage() - 1); });
  keys->addAction(QStringLiteral("下一頁"), pages_, [this] { pages_->setCurrentPage(pages_->currentPage() + 1); });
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
  // Gives the label its first text; it must follow the making of both the view and the label.
  showPageNumber();
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::showPageNumber() {
  pageNumber_->setText(QStringLiteral(" %1 / %2 ").arg(pages_->currentPage()).arg(pages_->pageCount()));
}

void PreviewWindow::print() {
  try {
    // Closes the preview only once the print has gone through; after a refused PDF name or an
    // error it stays open for another try.
    if (printShownReport(*report_, windowTitle(), this)) accept();
  } catch (const std::exception& e) {
    platform::prompter().message(QString::fromUtf8(e.what()), windowTitle(), platform::Icon::Critical,
                                 platform::Buttons::Ok);
  }
}

QWidget* showPreview(const Report& report, bool modal, QWidget* parent) {
  // The preview belongs to the window that asked for it (the active one when none is named), so that it opens
  // in front of that window and stays there.
  if (!parent) parent = QApplication::activeWindow();
  auto* dialog = new PreviewWindow(std::make_shared<const PagedReport>(report), parent);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // print() reads this title back as the suggested PDF name and as the heading of its error
  // message.
  dialog->setWindowTitle(!report.Title.isEmpty() ? report.Title : report.Tag);
  if (report.WindowLeft >= 0 && report.WindowTop >= 0) {
    // Twips to pixels: at 96 dots per inch, 2880 twips are 192 pixels.
    const double px = dialog->logicalDpiX() / 1440.0;
    dialog->move(qRound(report.WindowLeft * px), qRound(report.WindowTop * px));
  }
  if (modal) {
    // The dialog deletes itself on closing, so once exec() returns there is no window left to hand
    // back.
    dialog->exec();
    return nullptr;
  }
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  return dialog;
}

}  // namespace report
