/*
 * Builds the controls that the analysis windows share and gives them a guarded way to run a query
 * and fill a result grid. The constructor creates the period boxes and buttons with empty
 * rectangles, so a derived window has to position them, the period boxes through placePeriod. A
 * run goes through runQuery, which checks the two dates before it calls the query, so the query
 * can read periodStart and periodEnd unchecked. Results reach a grid through layoutGrid, which
 * sets the columns and header, and then appendRows.
 */
#include "ganu/analysis/AnalysisWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "ganu/analysis/AnalysisRun.h"
#include "ganu/core/RunProgress.h"
#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/widgets/WindowPlacement.h"
#include "ganu/documents/DocumentDialogs.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::analysis {

AnalysisWindow::AnalysisWindow(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  // Closing the window also deletes it, so a pointer to it must not be used after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  for (int i = 0; i < 2; ++i) {
    MBox_Imp[size_t(i)] = placeChild<QLineEdit>(this, QStringLiteral("MBox_Imp%1").arg(i), QRect());
    MBox_Imp[size_t(i)]->setInputMask(DateInputMask(session().gDateMask));
    Cmd_Date[size_t(i)] = placePictureButton(this, QStringLiteral("Cmd_Date%1").arg(i), QRect(),
                                             QStyle::SP_FileDialogDetailedView, QStringLiteral("日期"));
    Cmd_Date[size_t(i)]->setFocusPolicy(Qt::NoFocus);
    QLineEdit* box = MBox_Imp[size_t(i)];
    // The lambda copies the box pointer because the loop variable is gone by the time of the
    // click; an empty pick leaves the text as it was.
    connect(Cmd_Date[size_t(i)], &QPushButton::clicked, this, [this, box] {
      const auto picked = documents::documentDialogs().pickDate(this, DateStrToLong(box->text()));
      if (picked) box->setText(LongToDateStr(*picked));
    });
  }
  Cmd_RestView = placePictureButton(this, QStringLiteral("Cmd_RestView"), QRect(), QStyle::SP_BrowserReload,
                                    QStringLiteral("查詢"));
  Cmd_Print = placePictureButton(this, QStringLiteral("Cmd_Print"), QRect(), QStyle::SP_FileDialogContentsView,
                                 QStringLiteral("列印"));
  Cmd_Quit = placePictureButton(this, QStringLiteral("Cmd_Quit"), QRect(), QStyle::SP_DialogCloseButton,
                                QStringLiteral("結束"));
  Cmd_RestView->setText(QStringLiteral("查詢"));
  Cmd_Print->setText(QStringLiteral("列印"));
  Cmd_Quit->setText(QStringLiteral("結束"));
  connect(Cmd_Quit, &QPushButton::clicked, this, &QWidget::close);
  closeOnEscape(this);
}

QRect AnalysisWindow::at(int left, int top, int width, int height) const {
  return platform::twipsRect(this, left, top, width, height);
}

void AnalysisWindow::placePeriod(int left, int top, int gap) {
  MBox_Imp[0]->setGeometry(at(left, top, 1575, 315));
  Cmd_Date[0]->setGeometry(at(left + 1230, top + 30, 315, 255));
  MBox_Imp[1]->setGeometry(at(left + 1575 + gap, top, 1575, 315));
  Cmd_Date[1]->setGeometry(at(left + 1575 + gap + 1230, top + 30, 315, 255));
}

// Steps back one day from the first of the current month, which handles month lengths and the turn
// of the year: on 15 March 2024 it gives 1 to 29 February, and in January the whole of the
// December before.
void AnalysisWindow::setPreviousMonth() {
  const QDate today = platform::clock().today();
  const QDate end = QDate(today.year(), today.month(), 1).addDays(-1);
  MBox_Imp[0]->setText(LongToDateStr(DateToLong(QDate(end.year(), end.month(), 1))));
  MBox_Imp[1]->setText(LongToDateStr(DateToLong(end)));
}

qint32 AnalysisWindow::periodStart() const { return DateStrToLongNoCheck(MBox_Imp[0]->text()); }
qint32 AnalysisWindow::periodEnd() const { return DateStrToLongNoCheck(MBox_Imp[1]->text()); }
QString AnalysisWindow::periodText() const { return MBox_Imp[0]->text() + QStringLiteral(" ~ ") + MBox_Imp[1]->text(); }

bool AnalysisWindow::periodTyped() const { return CheckTypedDates({MBox_Imp[0], MBox_Imp[1]}); }

// A stop is caught ahead of the general handler so that it is shown as a stop and not as an error.
// Both end in false, so a caller can skip what depends on complete results.
bool AnalysisWindow::runQuery(const std::function<void()>& query) {
  // A bound that is no date (113/02/30) is refused as every date box refuses it, before anything is read.
  if (!periodTyped()) return false;
  BusyCursor busy;
  try {
    query();
    return true;
  } catch (const RunStopped&) {
    platform::inform(QStringLiteral("操作中止"), windowTitle());
  } catch (const std::exception& e) {
    platform::showError(e, QStringLiteral(" "), QStringLiteral("查詢錯誤"));
  }
  return false;
}

void AnalysisWindow::layoutGrid(grid::FlexGrid* g, const QStringList& captions, const std::vector<int>& widths,
                                const QString& alignments, double fontSize, int rows) {
  g->setRedraw(false);
  g->Clear();
  g->setCols(int(captions.size()));
  g->setFixedRows(1);
  g->setFixedCols(1);
  g->setRows(rows + 1);
  g->setFontSize(fontSize);
  g->setEditable(grid::EditMode::None);
  for (int c = 0; c < captions.size(); ++c) {
    g->setTextMatrix(0, c, captions[c]);
    if (c < int(widths.size())) g->setColWidth(c, widths[size_t(c)]);
    const QChar a = c < alignments.size() ? alignments[c] : QLatin1Char('L');
    g->setColAlignment(c, a == u'R' ? grid::Align::Right : a == u'C' ? grid::Align::Center : grid::Align::Left);
  }
  g->setRedraw(true);
}

void AnalysisWindow::appendRows(grid::FlexGrid* g, const std::vector<QStringList>& rows) {
  g->setRedraw(false);
  // The old row count is the index of the first new row: with only a header it is 1, and three
  // rows fill 1 to 3.
  int r = g->Rows();
  g->setRows(r + int(rows.size()));
  for (const QStringList& cells : rows) {
    for (int c = 0; c < cells.size() && c < g->Cols(); ++c)
      if (!cells[c].isEmpty()) g->setTextMatrix(r, c, cells[c]);
    ++r;
  }
  g->setRedraw(true);
}

std::vector<int> AnalysisWindow::widthsSetting(const QString& key, const QString& fallback, int count) {
  const QStringList stored = platform::GetSetting(QStringLiteral("Trade"), key, fallback).split(QLatin1Char(','));
  const QStringList defaults = fallback.split(QLatin1Char(','));
  std::vector<int> widths;
  for (int i = 0; i < count; ++i) {
    const std::optional<double> n = i < stored.size() ? text::readWholeNumber(stored[i]) : std::nullopt;
    // A stored width counts only when it is a whole number above 0, so "900,0,x," keeps 900 and
    // takes the defaults for the second and third columns.
    widths.push_back(n && *n > 0 ? text::clampToInt<qint16>(*n) : text::clampToInt<int>(text::readNumber(defaults.value(i))));
  }
  return widths;
}

// Writes the form widthsSetting reads, but the entries count from 0: the width of column `first`
// comes back as entry 0, so the reader must apply the same offset.
QString AnalysisWindow::widthsText(const grid::FlexGrid* g, int first, int last) {
  QString text;
  for (int c = first; c <= last; ++c) text += QString::number(g->ColWidth(c)) + QLatin1Char(',');
  return text;
}

void AnalysisWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous shows come from the window system, such as a restore from minimized; the flag
  // keeps a later show from moving a window the user has placed.
  if (!event->spontaneous() && !placed_) {
    placed_ = true;
    platform::CenterForm(this);
  }
}

}  // namespace ganu::analysis
