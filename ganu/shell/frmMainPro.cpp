#include "ganu/shell/frmMainPro.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "ganu/shell/Bulletin.h"
#include "ganu/core/ErrorText.h"
#include "ganu/shell/MainLayout.h"
#include "ganu/core/WindowParts.h"
#include "ganu/core/WindowPlacement.h"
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

int settingTwips(const char* key, const char* defaultValue) {
  return int(text::roundHalfAway(
      text::readNumber(platform::GetSetting(kSection, QLatin1String(key), QLatin1String(defaultValue)))));
}

}  // namespace

frmMainPro::frmMainPro(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmMainPro"));
  setWindowTitle(QStringLiteral("公佈欄訊息"));
  const double dpi = logicalDpiX();
  auto at = [dpi](int l, int t, int w, int h) { return twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(twipsToPixels(6000, dpi), twipsToPixels(4260, dpi));

  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), at(60, 60, 5880, 3540));
  fa->setFontSize(12);
  fa->onBeforeEdit = [](int, int col) { return col == 1; };
  Label1 = placeChild<QLabel>(this, QStringLiteral("Label1"), at(120, 3720, 900, 360), QStringLiteral("刪  除"));
  Label1->setCursor(Qt::PointingHandCursor);
  Label1->installEventFilter(this);
  Cmd_Quit = placeChild<QToolButton>(this, QStringLiteral("Cmd_Quit"), at(5460, 3660, 420, 420));
  Cmd_Quit->setIcon(quitPicture());
  connect(Cmd_Quit, &QToolButton::clicked, this, &QWidget::close);

  // Load.
  placeWindow(this, QPoint(twipsToPixels(settingTwips("MainPro_Left", "5500"), dpi),
                           twipsToPixels(settingTwips("MainPro_Top", "1500"), dpi)));
  listEntries();
}

void frmMainPro::listEntries() {
  fa->Clear();
  fa->setFixedCols(1);
  fa->setCols(5);
  fa->setRows(2);
  const int widths[] = {250, 280, 1100, 3900, 2000};
  for (int c = 0; c < 5; ++c) fa->setColWidth(c, widths[c]);
  fa->setTextMatrix(0, 2, QStringLiteral("日期"));
  fa->setTextMatrix(0, 3, QStringLiteral("內容"));
  fa->setColDataType(1, grid::ColType::Check);
  fa->setColHidden(4, true);
  std::vector<BulletinEntry> entries;
  try {
    entries = listBulletin(session().gUserName, bulletinListLength());
  } catch (const std::exception& e) {
    showError(e, QStringLiteral(","), QString());
    return;
  }
  if (entries.empty()) return;  // one empty row below the captions
  fa->setRows(int(entries.size()) + 1);
  for (size_t i = 0; i < entries.size(); ++i) {
    const int row = int(i) + 1;
    const BulletinEntry& e = entries[i];
    fa->setTextMatrix(row, 2, LongToDateStr(e.date));
    fa->setTextMatrix(row, 3, e.content + QStringLiteral("\n公佈人：") + e.poster);
    fa->setTextMatrix(row, 4, e.number);
    fa->setRowHeight(row, 600);
  }
}

void frmMainPro::deleteTicked() {
  QStringList numbers;
  for (int r = 1; r < fa->Rows(); ++r)
    if (fa->CellChecked(r, 1) && !fa->TextMatrix(r, 4).isEmpty()) numbers << fa->TextMatrix(r, 4);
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
    session().ui.setBusyCursor(false);
    showError(e, QStringLiteral(","), QString());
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
  return QWidget::eventFilter(watched, event);
}

void frmMainPro::closeEvent(QCloseEvent* event) {
  const double perTwip = logicalDpiX() / double(kTwipsPerInch);
  platform::SaveSetting(kSection, QStringLiteral("MainPro_Top"), QString::number(qRound(pos().y() / perTwip)));
  platform::SaveSetting(kSection, QStringLiteral("MainPro_Left"), QString::number(qRound(pos().x() / perTwip)));
  QWidget::closeEvent(event);
}

}  // namespace ganu::shell
