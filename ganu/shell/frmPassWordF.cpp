#include "ganu/shell/frmPassWordF.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/Session.h"
#include "ganu/shell/MainLayout.h"
#include "ganu/shell/UserAccounts.h"
#include "ganu/core/WindowParts.h"
#include "platform/grid/FlexGrid.h"

namespace ganu::shell {

frmPassWordF::frmPassWordF(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmPassWordF"));
  const double dpi = logicalDpiX();
  auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  setFixedSize(platform::twipsToPixels(3720, dpi), platform::twipsToPixels(4860, dpi));

  placeChild<QLabel>(this, QStringLiteral("Label1"), at(120, 150, 1080, 300), QStringLiteral("名稱速查："));
  Text1 = placeChild<QLineEdit>(this, QStringLiteral("Text1"), at(1200, 120, 2400, 330));
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), at(120, 540, 3480, 3600));
  fa->setEditable(grid::EditMode::None);
  Command2 =
      placeChild<QPushButton>(this, QStringLiteral("Command2"), at(120, 4260, 1680, 420), QStringLiteral("前 往"));
  Command1 =
      placeChild<QPushButton>(this, QStringLiteral("Command1"), at(1920, 4260, 1680, 420), QStringLiteral("離 開"));

  connect(Text1, &QLineEdit::textChanged, this, &frmPassWordF::search);
  connect(Command2, &QPushButton::clicked, this, &frmPassWordF::jump);
  connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
  fa->onDblClick = [this] { jump(); };

  // Load.
  setWindowTitle(QStringLiteral("密碼查詢 [") + session().gUserName + QLatin1Char(']'));
  UserNa.clear();
  const QStringList names = userDisplayNames();
  fa->setCols(ColCount);
  fa->setRows(names.size() + 1);
  fa->setTextMatrix(0, ColName, QStringLiteral("使用者名稱"));
  fa->setColWidth(ColNo, 250);
  fa->setColWidth(ColName, 2800);
  for (int r = 0; r < names.size(); ++r) fa->setTextMatrix(r + 1, ColName, names.at(r));
  if (!names.isEmpty()) fa->select(1, ColName);
}

void frmPassWordF::search(const QString& text) {
  for (int r = 1; r < fa->Rows(); ++r) {
    if (fa->TextMatrix(r, ColName).startsWith(text, Qt::CaseInsensitive)) {
      fa->select(r, ColName);
      return;
    }
  }
}

void frmPassWordF::jump() {
  if (fa->Row() >= 1) UserNa = fa->TextMatrix(fa->Row(), ColName);
  accept();
}

}  // namespace ganu::shell
