#include "ganu/shell/frmPromulgate.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "ganu/shell/Bulletin.h"
#include "ganu/shell/MainLayout.h"
#include "ganu/shell/UserAccounts.h"
#include "ganu/core/WindowParts.h"
#include "ganu/dialogs/DialogInputs.h"
#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::shell {

namespace {

// The date button's picture: a calendar sheet.
QIcon calendarPicture() {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setPen(QColor(70, 70, 70));
  p.setBrush(Qt::white);
  p.drawRect(1, 2, 13, 12);
  p.fillRect(2, 3, 12, 3, QColor(200, 40, 40));
  p.setPen(QColor(120, 120, 120));
  for (int y = 8; y <= 12; y += 2)
    for (int x = 3; x <= 12; x += 3) p.drawPoint(x, y);
  return QIcon(pm);
}

}  // namespace

frmPromulgate::frmPromulgate(QWidget* parent) : QWidget(parent, Qt::Window) {
  closeOnEscape(this);
  setObjectName(QStringLiteral("frmPromulgate"));
  const double dpi = logicalDpiX();
  auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(8400, dpi), platform::twipsToPixels(5400, dpi));

  placeChild<QLabel>(this, QStringLiteral("Label1"), at(120, 150, 1100, 300), QStringLiteral("公佈日期："));
  MBox_Imp[0] = placeChild<QLineEdit>(this, QStringLiteral("MBox_Imp0"), at(1220, 120, 1500, 330));
  Cmd_Date[0] = placeChild<QToolButton>(this, QStringLiteral("Cmd_Date0"), at(2740, 120, 330, 330));
  Cmd_Date[0]->setIcon(calendarPicture());
  placeChild<QLabel>(this, QStringLiteral("Label2"), at(120, 570, 2000, 300), QStringLiteral("【公佈內容】"));
  Text1 = placeChild<QPlainTextEdit>(this, QStringLiteral("Text1"), at(120, 900, 5200, 3900));
  // Tab moves on to the next box, as in every form; Enter makes the message's new lines.
  Text1->setTabChangesFocus(true);
  placeChild<QLabel>(this, QStringLiteral("Label3"), at(5520, 150, 700, 300), QStringLiteral("速查："));
  SFindTxt = placeChild<QLineEdit>(this, QStringLiteral("SFindTxt"), at(6220, 120, 2040, 330));
  SFindTxt->setToolTip(QStringLiteral("請輸入要查詢公佈對象的名稱關鍵字"));
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), at(5520, 540, 2740, 4260));
  fa->onBeforeEdit = [](int, int col) { return col == ColTick; };
  fa->setTabLeavesGrid(true);
  Command1 = placeChild<QPushButton>(this, QStringLiteral("Command1"), at(5520, 4920, 1320, 390),
                                     QStringLiteral("儲  存 (&S)"));
  Command3 = placeChild<QPushButton>(this, QStringLiteral("Command3"), at(6940, 4920, 1320, 390),
                                     QStringLiteral("離  開 (&X)"));

  connect(Command1, &QPushButton::clicked, this, &frmPromulgate::post);
  connect(Command3, &QPushButton::clicked, this, &QWidget::close);
  connect(Cmd_Date[0], &QToolButton::clicked, this, &frmPromulgate::pickDate);
  connect(SFindTxt, &QLineEdit::textChanged, this, &frmPromulgate::findRecipient);

  // Load.
  const Session& s = session();
  setWindowTitle(QStringLiteral("公佈欄 [") + s.gUserName + QLatin1Char(']'));
  MBox_Imp[0]->setInputMask(DateInputMask(s.gDateMask));
  MBox_Imp[0]->setText(FormatDispDate(platform::clock().today()));

  fa->setFixedCols(0);
  fa->setCols(2);
  fa->setRows(3);
  fa->setTextMatrix(0, ColTick, QStringLiteral("選取"));
  fa->setTextMatrix(0, ColRecipient, QStringLiteral("公佈對象"));
  fa->setColWidth(ColTick, 600);
  fa->setColWidth(ColRecipient, 1200);
  fa->setColAlignment(ColTick, grid::Align::Center);
  fa->setColAlignment(ColRecipient, grid::Align::Left);
  fa->setColDataType(ColTick, grid::ColType::Check);
  fa->setColDataType(ColRecipient, grid::ColType::Text);
  fa->setTextMatrix(kAllUsersRow, ColRecipient, QStringLiteral("全體使用者"));
  fa->setTextMatrix(kWorkSiteRow, ColRecipient, kWorkSite);
  // What it shows is its opening read: a file held says so once, and it does not open.
  platform::openingRead(*this, [&] {
    try {
      const QStringList users = userDisplayNames();
      fa->setRows(int(users.size()) + 3);
      for (int i = 0; i < users.size(); ++i) fa->setTextMatrix(kWorkSiteRow + 1 + i, ColRecipient, users.at(i));
    } catch (const std::exception& e) {
      if (platform::isBusyFailure(e)) throw;
      platform::showError(e, QStringLiteral(" "), QStringLiteral("錯誤"));
    }
  });
}

void frmPromulgate::pickDate() { dialogs::datePickerInput(MBox_Imp[0], this); }

void frmPromulgate::findRecipient(const QString& text) {
  for (int r = 1; r < fa->Rows(); ++r) {
    if (fa->TextMatrix(r, ColRecipient).startsWith(text, Qt::CaseInsensitive)) {
      fa->select(r, fa->Col() < 0 ? ColRecipient : fa->Col());
      return;
    }
  }
}

void frmPromulgate::post() {
  BulletinPost message;
  message.date = DateStrToLong(MBox_Imp[0]->text());
  message.content = Text1->toPlainText();
  // Every user when "全體使用者" is ticked, each once; otherwise the ticked users.
  const bool everyone = fa->CellChecked(kAllUsersRow, ColTick);
  for (int r = kWorkSiteRow + 1; r < fa->Rows(); ++r)
    if (everyone || fa->CellChecked(r, ColTick)) message.recipients << fa->TextMatrix(r, ColRecipient);
  message.workSite = fa->CellChecked(kWorkSiteRow, ColTick);
  try {
    postBulletin(message);
  } catch (const std::exception& e) {
    platform::showError(e, QStringLiteral(" "), QStringLiteral("錯誤"));
    return;
  }
  platform::prompter().message(QStringLiteral("儲存完成！"), QStringLiteral("完成"), platform::Icon::Information,
                               platform::Buttons::Ok);
}



}  // namespace ganu::shell
