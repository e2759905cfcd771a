/*
 * Asks for a month and a scope, writes the sheets at once and leaves the outcome in two members
 * for the caller to read after exec. confirm does the work: it checks year and month, then creates
 * sheets for all employees or for one. The choice is recorded even when no sheet was written, so
 * the caller needs both members to tell a cancelled dialog from a run without result.
 */
#include "ganu/hr/attendance/frmAttendanceNew.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/core/CaptionFit.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/hr/attendance/AttendanceSheets.h"
#include "ganu/master/staff/frmStufSel.h"
#include "platform/services/Services.h"

namespace ganu::attendance {

frmAttendanceNew::frmAttendanceNew(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAttendanceNew"));
  setWindowTitle(QStringLiteral("出勤紀錄新增") + QStringLiteral(" [") + session().gUserName + QStringLiteral("]"));
  const int dpi = logicalDpiX();
  // Positions are given in twips and converted with this screen's dpi, like the dialog's own size.
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(5400, dpi), platform::twipsToPixels(2820, dpi));
  placeChild<QLabel>(this, QStringLiteral("Label1"), at(120, 210, 2000, 300), QStringLiteral("新增出勤紀錄日期："));
  const QDate today = platform::clock().today();
  Combo1 = placeChild<QComboBox>(this, QStringLiteral("Combo1"), at(2160, 180, 900, 330));
  Combo1->setEditable(true);
  // A typed year stays in the edit line without joining the list; confirm reads the text, not the
  // index.
  Combo1->setInsertPolicy(QComboBox::NoInsert);
  // ROC years count from 1912 as year 1: 2024 gives 113, and the list runs from 108 to 118. The
  // current year is the sixth entry, hence index 5 below.
  const int year = today.year() - 1911;
  for (int y = year - 5; y <= year + 5; ++y) Combo1->addItem(QString::number(y));
  Combo1->setCurrentIndex(5);
  placeChild<QLabel>(this, QStringLiteral("Label2"), at(3090, 210, 300, 300), QStringLiteral("年"));
  Combo2 = placeChild<QComboBox>(this, QStringLiteral("Combo2"), at(3420, 180, 720, 330));
  Combo2->setEditable(true);
  Combo2->setInsertPolicy(QComboBox::NoInsert);
  for (int m = 1; m <= 12; ++m) Combo2->addItem(QString::number(m));
  Combo2->setCurrentIndex(today.month() - 1);
  placeChild<QLabel>(this, QStringLiteral("Label3"), at(4170, 210, 300, 300), QStringLiteral("月"));
  // Index 1 is all employees and index 0 a single one, the reverse of their order on screen;
  // confirm and follow depend on these places.
  Op1[1] = placeChild<QRadioButton>(this, QStringLiteral("Op11"), at(120, 660, 3000, 330), QStringLiteral("新增全體員工"));
  Op1[0] = placeChild<QRadioButton>(this, QStringLiteral("Op10"), at(120, 1080, 2280, 330), QStringLiteral("新增單一員工，編號："));
  Text1 = placeChild<QLineEdit>(this, QStringLiteral("Text1"), at(2400, 1080, 1500, 330));
  Cmd_User = placeChild<QPushButton>(this, QStringLiteral("Cmd_User"), at(3930, 1080, 420, 330), QStringLiteral("..."));
  Cmd_User->setToolTip(QStringLiteral("業務員選取"));
  Label4 = placeChild<QLabel>(this, QStringLiteral("Label4"), at(2400, 1470, 2700, 300));
  Cmd_Ok = placePictureButton(this, QStringLiteral("Cmd_Ok"), at(3000, 2040, 1080, 540), QStyle::SP_DialogOkButton, QStringLiteral("確定"));
  Cmd_Cancel = placePictureButton(this, QStringLiteral("Cmd_Cancel"), at(4200, 2040, 1080, 540), QStyle::SP_DialogCancelButton,
                                  QStringLiteral("取消"));
  Op1[1]->setChecked(true);
  const auto follow = [this] {
    Text1->setEnabled(Op1[0]->isChecked());
    Cmd_User->setEnabled(Op1[0]->isChecked());
  };
  // Needed once by hand: the signal is connected only afterwards, so the code box and its button
  // would otherwise start enabled while all employees is chosen.
  follow();
  connect(Op1[0], &QRadioButton::toggled, this, follow);
  connect(Cmd_User, &QPushButton::clicked, this, &frmAttendanceNew::pickEmployee);
  connect(Cmd_Ok, &QPushButton::clicked, this, &frmAttendanceNew::confirm);
  connect(Cmd_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(Text1, &QLineEdit::returnPressed, this, &frmAttendanceNew::confirm);
  fitCaptions(this);
}

void frmAttendanceNew::pickEmployee() {
  const std::optional<staff::PickedStaff> picked = staff::pickEmployee(this);
  // Leaving the picker without a choice keeps the code and name already shown.
  if (!picked || picked->number.isEmpty()) return;
  Text1->setText(picked->number);
  Label4->setText(picked->name);
}

// Checks the month, creates the sheets and closes. A wrong year or month keeps the dialog open
// with nothing written; past that check it closes in either scope, whatever was created.
void frmAttendanceNew::confirm() {
  bool yearOk = false;
  bool monthOk = false;
  const int year = Combo1->currentText().trimmed().toInt(&yearOk);
  const int month = Combo2->currentText().trimmed().toInt(&monthOk);
  // Text that is no number fails through the flags. The year is an ROC year of up to three digits,
  // so a Gregorian one such as 2024 is refused.
  if (!yearOk || !monthOk || year < 1 || year > 999 || month < 1 || month > 12) {
    platform::inform(QStringLiteral("年月錯誤，請重新輸入!"), QStringLiteral("日期錯誤"));
    Combo1->setFocus();
    return;
  }
  if (Op1[1]->isChecked()) {
    useType_ = QStringLiteral("@全體員工");
    created_ = createSheetsForAll(year, month);
    accept();
    return;
  }
  const QString code = Text1->text();
  QString name = Label4->text();
  // A code typed by hand: the employee's name as stored.
  if (name.isEmpty() && !code.isEmpty()) {
    try {
      // An employee not found leaves the name empty. A failing query is shown, and the creation
      // then goes on with the empty name.
      name = NzStr(openConnection(&Session::gConnMaster).scalar(QStringLiteral("SELECT 姓名 FROM 員工 WHERE 編號 = ?"), {code}));
    } catch (const std::exception& e) {
      platform::showError(e);
    }
  }
  useType_ = sheetNumber(year, month, code);
  // The number is listed only when the sheet was really written; for any other result created_
  // stays empty while useType_ already holds the number.
  if (CreateSheet(year, month, code, name) == Created::Written) created_ = {useType_};
  accept();
}

}  // namespace ganu::attendance
