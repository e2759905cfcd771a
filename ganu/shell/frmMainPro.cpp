#include "ganu/shell/frmMainPro.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "ganu/shell/Bulletin.h"
#include "ganu/shell/MainLayout.h"
#include "ganu/core/WindowParts.h"
#include "platform/errors/ErrorText.h"
#include "platform/widgets/WindowOpening.h"
#include "platform/widgets/WindowPlacement.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::shell {

namespace {

const QString kSection = QStringLiteral("Settings");

// The quit button's picture: a red cross in a circle.
QIcon quitPicture() {
  QPixmap pm(20, 20);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 40, 40));
  p.drawEllipse(1, 1, 18, 18);
  p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(6, 6, 14, 14);
  p.drawLine(14, 6, 6, 14);
  return QIcon(pm);
}

// Room around a cell's text: the style's margins and the grid line.
constexpr int kCellPaddingX = 12;
constexpr int kCellPaddingY = 8;

// The designed widths of the columns (twips); the date and message columns grow to fit their texts.
constexpr int kColTwips[] = {250, 280, 1100, 3900, 2000};
constexpr int kRowTwips = 600;
constexpr int kMarginTwips = 60;
constexpr int kFooterTwips = 540;  // the row of the delete label and the quit button below the list

int settingTwips(const char* key, const char* defaultValue) {
  return int(text::roundHalfAway(
      text::readNumber(platform::GetSetting(kSection, QLatin1String(key), QLatin1String(defaultValue)))));
}

}  // namespace

frmMainPro::frmMainPro(QWidget* parent) : QWidget(parent, Qt::Window) {
  closeOnEscape(this);
  setObjectName(QStringLiteral("frmMainPro"));
  setWindowTitle(QStringLiteral("公佈欄訊息"));
  const double dpi = logicalDpiX();
  auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(6000, dpi), platform::twipsToPixels(4260, dpi));

  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), at(60, 60, 5880, 3540));
  fa->setFontSize(12);
  fa->setTabLeavesGrid(true);
  fa->setWordWrap(true);
  fa->onBeforeEdit = [](int, int col) { return col == ColTick; };
  // Delete on the list deletes the ticked entries, as the delete label does.
  fa->onKeyDown = [this](QKeyEvent* key) {
    if (key->key() != Qt::Key_Delete || key->modifiers() != Qt::NoModifier) return false;
    deleteTicked();
    return true;
  };
  Label1 = placeChild<QLabel>(this, QStringLiteral("Label1"), at(120, 3720, 900, 360), QStringLiteral("刪  除"));
  Label1->setCursor(Qt::PointingHandCursor);
  Label1->setAlignment(Qt::AlignCenter);
  // The delete label takes the focus in its turn (Enter or Space deletes), and shows when it has it.
  Label1->setFocusPolicy(Qt::StrongFocus);
  Label1->setStyleSheet(QStringLiteral("QLabel:focus { border: 1px dotted palette(text); }"));
  Label1->setToolTip(QStringLiteral("刪除勾選的公佈欄資料 (Delete)"));
  Label1->installEventFilter(this);
  Cmd_Quit = placeChild<QToolButton>(this, QStringLiteral("Cmd_Quit"), at(5460, 3660, 420, 420));
  Cmd_Quit->setIcon(quitPicture());
  Cmd_Quit->setFocusPolicy(Qt::StrongFocus);
  Cmd_Quit->setToolTip(QStringLiteral("關閉 (Esc)"));
  connect(Cmd_Quit, &QToolButton::clicked, this, &QWidget::close);
  setTabOrder(fa, Label1);
  setTabOrder(Label1, Cmd_Quit);
  setMinimumSize(platform::twipsToPixels(4000, dpi), platform::twipsToPixels(2400, dpi));

  // Load.
  platform::placeWindow(this, QPoint(platform::twipsToPixels(settingTwips("MainPro_Left", "5500"), dpi),
                           platform::twipsToPixels(settingTwips("MainPro_Top", "1500"), dpi)));
  // The notices are the window's opening read: a file held says so once, and the window does not open.
  {
    platform::openingRead(*this, [this] { listEntries(); });
  }
  // Wide enough for the columns at their designed widths (the date column as its dates need) beside the
  // scroll bar.
  int columns = 0;
  for (int c = 0; c <= 3; ++c) columns += platform::twipsToPixels(fa->ColWidth(c), dpi);
  const int chrome =
      2 * platform::twipsToPixels(kMarginTwips, dpi) + 2 * fa->frameWidth() + fa->verticalScrollBar()->sizeHint().width();
  resize(std::max(width(), columns + chrome), height());
}

void frmMainPro::listEntries() {
  fa->Clear();
  fa->setFixedCols(1);
  fa->setCols(ColCount);
  fa->setRows(2);
  for (int c = ColNo; c < ColCount; ++c) fa->setColWidth(c, kColTwips[c]);
  fa->setTextMatrix(0, ColDate, QStringLiteral("日期"));
  fa->setTextMatrix(0, ColContent, QStringLiteral("內容"));
  fa->setColDataType(ColTick, grid::ColType::Check);
  fa->setColHidden(ColNumber, true);
  std::vector<BulletinEntry> entries;
  const bool read = platform::readSayingFailures(*this, [&] {
    entries = listBulletin(session().gUserName, bulletinListLength());
  }, [&](const std::exception& e) {
    platform::showError(e, QStringLiteral(","), QString());
  });
  if (!read) return;
  if (entries.empty()) {  // one empty row below the captions
    fitColumns();
    return;
  }
  fa->setRows(int(entries.size()) + 1);
  for (size_t i = 0; i < entries.size(); ++i) {
    const int row = int(i) + 1;
    const BulletinEntry& e = entries[i];
    fa->setTextMatrix(row, ColDate, LongToDateStr(e.date));
    fa->setTextMatrix(row, ColContent, e.content + QStringLiteral("\n公佈人：") + e.poster);
    fa->setTextMatrix(row, ColNumber, e.number);
  }
  fitColumns();
  fa->select(1, ColTick);
}

void frmMainPro::fitColumns() {
  const QFontMetrics fm(fa->font());
  // The date column as wide as its widest text.
  int dateWidth = fm.horizontalAdvance(fa->TextMatrix(0, ColDate));
  for (int r = 1; r < fa->Rows(); ++r)
    dateWidth = std::max(dateWidth, fm.horizontalAdvance(fa->TextMatrix(r, ColDate)));
  fa->setColWidth(ColDate, std::max(kColTwips[ColDate], fa->pixelsToTwips(dateWidth + kCellPaddingX)));
  // The message column takes the rest of the list's width.
  int used = 0;
  for (int c = ColNo; c <= ColDate; ++c) used += fa->twipsToPixels(fa->ColWidth(c));
  const int available = fa->width() - 2 * fa->frameWidth();
  const int scrollBar = fa->verticalScrollBar()->sizeHint().width();
  const int messagePx = std::max(fa->twipsToPixels(kColTwips[ColContent]), available - used - scrollBar);
  fa->setColWidth(ColContent, fa->pixelsToTwips(messagePx));
  // Every row high enough for its message and its poster line, wrapped at the column's width.
  const int textWidth = std::max(1, messagePx - kCellPaddingX);
  for (int r = 1; r < fa->Rows(); ++r) {
    const QString text = fa->TextMatrix(r, ColContent);
    const int height = fm.boundingRect(QRect(0, 0, textWidth, 1 << 20), Qt::TextWordWrap, text).height();
    fa->setRowHeight(r, std::max(kRowTwips, fa->pixelsToTwips(height + kCellPaddingY)));
  }
}

void frmMainPro::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The list follows the window; the delete label and the quit button stay below it.
  const double dpi = logicalDpiX();
  const int margin = platform::twipsToPixels(kMarginTwips, dpi);
  const int footer = platform::twipsToPixels(kFooterTwips, dpi);
  fa->setGeometry(margin, margin, width() - 2 * margin, height() - 2 * margin - footer);
  const int labelHeight = platform::twipsToPixels(360, dpi);
  const int footerTop = height() - margin - footer;
  Label1->setGeometry(platform::twipsToPixels(120, dpi), footerTop + (footer - labelHeight) / 2,
                      std::max(platform::twipsToPixels(900, dpi), Label1->sizeHint().width() + 8), labelHeight);
  const int quit = platform::twipsToPixels(420, dpi);
  Cmd_Quit->setGeometry(width() - margin - quit, footerTop + (footer - quit) / 2, quit, quit);
  fitColumns();
}

void frmMainPro::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Shown during the main window's start-up, it takes the keyboard once the main window has appeared.
  fa->setFocus();
  QTimer::singleShot(0, this, [this] {
    raise();
    activateWindow();
  });
}


void frmMainPro::deleteTicked() {
  QStringList numbers;
  for (int r = 1; r < fa->Rows(); ++r)
    if (fa->CellChecked(r, ColTick) && !fa->TextMatrix(r, ColNumber).isEmpty()) numbers << fa->TextMatrix(r, ColNumber);
  if (numbers.isEmpty()) {
    platform::prompter().message(QStringLiteral("未選取要刪除之項目！"), QStringLiteral("未選取"),
                                 platform::Icon::Information, platform::Buttons::Ok);
    return;
  }
  if (platform::prompter().message(QStringLiteral("確定刪除所選取的公佈欄資料？"), QStringLiteral("確定刪除"),
                                   platform::Icon::Information, platform::Buttons::OkCancel) != platform::Answer::Ok)
    return;
  try {
    deleteBulletinEntries(numbers);
  } catch (const std::exception& e) {
    session().services.setBusyCursor(false);
    platform::showError(e, QStringLiteral(","), QString());
    return;
  }
  listEntries();
}

bool frmMainPro::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label1 && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    deleteTicked();
    return true;
  }
  if (watched == Label1 && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space) {
        deleteTicked();
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void frmMainPro::closeEvent(QCloseEvent* event) {
  const double perTwip = logicalDpiX() / double(platform::kTwipsPerInch);
  platform::RememberSetting(kSection, QStringLiteral("MainPro_Top"), QString::number(qRound(pos().y() / perTwip)));
  platform::RememberSetting(kSection, QStringLiteral("MainPro_Left"), QString::number(qRound(pos().x() / perTwip)));
  QWidget::closeEvent(event);
}

}  // namespace ganu::shell
