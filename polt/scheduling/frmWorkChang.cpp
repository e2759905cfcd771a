/*
 * Builds the code entry dialog and decides whether a typed code may leave it. Each change of the
 * code box runs updateStatus, which reads the operator at the end and, for a finish or a pause,
 * moves the focus on to the quantity. Enter or the OK button leads to cmdOK_Click, which runs the
 * checks and fills the public result members just before it closes the dialog. The fixed-process
 * choice, the process and the layout are stored as soon as they change, so cancelling the dialog
 * does not take them back.
 */
#include "polt/scheduling/frmWorkChang.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/services/Services.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/TypingLimit.h"
#include "polt/core/Helpers.h"
#include "polt/core/PoltSettings.h"
#include "polt/shell/Named.h"

namespace polt::scheduling {

using shell::named;

namespace {

void refuse(const QString& text, const QString& title) {
  platform::prompter().message(text, title, platform::Icon::Information, platform::Buttons::Ok);
}

// The code box keeps the key typed on the grid as the code's first character: focus from the dialog's opening
// would select it, and the next key would replace it.
class CodeBox : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    // The base handler has to run first, since it is what selects the text; deselect and end then
    // leave the caret behind the last character.
    QLineEdit::focusInEvent(event);
    deselect();
    end(false);
  }
};

// Compares whole entries, so "AB,CD," knows "AB" and "CD" but not "BC", which a plain substring
// search could confuse in other lists. The comparison is case-sensitive.
bool isWorker(const QString& woUser, const QString& id) {
  if (id.size() != 2) return false;
  for (const QString& known : woUser.split(QLatin1Char(','), Qt::SkipEmptyParts))
    if (known == id) return true;
  return false;
}

}  // namespace

void refusePauseNotBelowOpen() {
  refuse(QStringLiteral("您所輸入的暫停數量超過貨等於要加工的數量,請重新輸入!"), QStringLiteral("完成數量錯誤"));
}

frmWorkChang::frmWorkChang(const Terminal& terminal, const QString& firstWord, double jobQuantity, double remaining,
                           const QString& product, int position, QWidget* parent)
    : QDialog(parent), WcPRTQ(jobQuantity), WcPRTQh(remaining), terminal_(terminal), product_(product),
      position_(position) {
  setObjectName(QStringLiteral("frmWorkChang"));
  setWindowTitle(QStringLiteral("使用者及排程輸入"));
  QFont big = font();
  big.setPointSize(14);
  big.setBold(true);
  setFont(big);

  // Works on a copy in which carriage returns become spaces; product_ keeps the text unchanged for
  // the status line. A position of 0 or less leaves the label empty.
  lblProduct = named(new QLabel(position > 0 ? QStringLiteral("項次 %1：").arg(position) + QString(product).replace(QChar(13), QLatin1Char(' '))
                                             : QString(),
                                this),
                     QStringLiteral("Label3"));
  lblProduct->setWordWrap(true);
  Text1 = named(new CodeBox(firstWord, this), QStringLiteral("Text1"));
  platform::limitTyping(Text1, 4);
  Text1->setToolTip(QStringLiteral("請輸入代號 + 排程 + 功能  [功能] /:列出工作  +:開始  -:完成  *:暫停"));
  Label1 = named(new QLabel(QStringLiteral("請輸入代號 + 排程 + 功能 \r\n[功能] /:列出工作  +:開始  -:完成  *:暫停"), this),
                 QStringLiteral("Label1"));
  Label2 = named(new QLabel(QStringLiteral("請輸入代號+排程+功能"), this), QStringLiteral("Label2"));
  Label2->setWordWrap(true);
  // Starts with everything still open, so finishing the whole remainder needs no typing.
  Text2 = named(new QLineEdit(text::numberText(remaining), this), QStringLiteral("Text2"));
  Text2->setToolTip(QStringLiteral("輸入完成數量"));
  // The quantity is asked only for a finish or a pause.
  Text2->setEnabled(false);
  chkFixed = named(new QCheckBox(QStringLiteral("固定本機工作流程"), this), QStringLiteral("Check1"));
  chkFixed->setChecked(poltSetting(QStringLiteral("KsWkm")) == QLatin1String("1"));
  cmbProcess = named(new QComboBox(this), QStringLiteral("Combo1"));
  for (int p = 1; p <= 7; ++p) cmbProcess->addItem(WorkTypeLabel(p));
  // The setting counts processes from 1 and the list from 0: "3" selects index 2, and a stored 9
  // is held at index 6, the last entry.
  cmbProcess->setCurrentIndex(qBound(0, settingNumber(poltSetting(QStringLiteral("KsWkm2"))) - 1, 6));
  if (poltSetting(QStringLiteral("KsWkm2")).isEmpty()) cmbProcess->setCurrentIndex(0);
  Frame1 = named(new QGroupBox(this), QStringLiteral("Frame1"));
  optThis = named(new QRadioButton(QStringLiteral("開始本排程工作"), Frame1), QStringLiteral("Option1"));
  optNext = named(new QRadioButton(QStringLiteral("開始下一排程工作"), Frame1), QStringLiteral("Option2"));
  // Both radio buttons are children of Frame1, which makes them exclude each other.
  auto* options = new QHBoxLayout(Frame1);
  options->addWidget(optThis);
  options->addWidget(optNext);
  Frame1->hide();
  optThis->setChecked(true);
  // The choice of the next job's start is offered only where a start may begin again (row state 3).
  optThis->setEnabled(terminal.Worki == 3);
  optNext->setEnabled(terminal.Worki == 3);
  cmdOK = named(new QPushButton(QStringLiteral("確  定 (&Y)"), this), QStringLiteral("cmdOK"));
  cmdCancel = named(new QPushButton(QStringLiteral("取  消 (&Y)"), this), QStringLiteral("Command2"));
  // Both buttons carry Y: Alt+Y confirms, and cancelling takes Alt+C, the cancel key of every other dialog.
  cmdCancel->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));

  auto* outer = new QVBoxLayout(this);
  outer->addWidget(Label1);
  outer->addWidget(Label2);
  auto* grid = new QGridLayout;
  outer->addLayout(grid);
  grid->addWidget(lblProduct, 0, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("指令："), this), 1, 0);
  grid->addWidget(Text1, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("數量："), this), 2, 0);
  grid->addWidget(Text2, 2, 1);
  grid->addWidget(chkFixed, 3, 0);
  grid->addWidget(cmbProcess, 3, 1);
  grid->addWidget(Frame1, 4, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  grid->addLayout(buttons, 5, 0, 1, 2);

  connect(cmdOK, &QPushButton::clicked, this, &frmWorkChang::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  // Connected after the stored values were put into the controls, so opening the dialog writes no
  // settings.
  connect(chkFixed, &QCheckBox::toggled, this,
          [](bool on) { rememberPoltSetting(QStringLiteral("KsWkm"), on ? QStringLiteral("1") : QStringLiteral("0")); });
  connect(cmbProcess, &QComboBox::currentIndexChanged, this,
          [](int index) { rememberPoltSetting(QStringLiteral("KsWkm2"), QString::number(index + 1)); });
  Text1->installEventFilter(this);
  Text2->installEventFilter(this);
  // The first word is already in the box by now, so it does not run updateStatus; the status line
  // waits for the next change.
  connect(Text1, &QLineEdit::textChanged, this, &frmWorkChang::updateStatus);
  // Any value but "0", an unset one included, gives the full layout.
  fullLayout_ = poltSetting(QStringLiteral("InMoveF")) != QLatin1String("0");
  arrangeLayout();
  Text1->setFocus();
  Text1->end(false);
}

// Sees the events of both boxes before the boxes do; returning true keeps an event from them.
// Enter and F1 act alike in either box, the arrow keys depend on which box has the focus, and what
// is left over goes to the base class.
bool frmWorkChang::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text2 && event->type() == QEvent::InputMethod) {
    // What an input method hands over is taken as typed keys would be: its digits and points; a wide character
    // is dropped without a word.
    const QString committed = static_cast<QInputMethodEvent*>(event)->commitString();
    QString kept;
    for (const QChar c : committed)
      if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.')) kept += c;
    if (!kept.isEmpty()) Text2->insert(kept);
    // Swallowed even when nothing was committed, so text still being composed does not appear in
    // the quantity box.
    return true;
  }
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    cmdOK_Click();
    return true;
  }
  if (key->key() == Qt::Key_F1) {
    switchLayout();
    return true;
  }
  if (watched == Text1 && terminal_.Worki == 3 && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
    (key->key() == Qt::Key_Up ? optThis : optNext)->setChecked(true);
    return true;
  }
  if (watched == Text2 && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
    // Up adds 1 without an upper limit, which is left to cmdOK_Click. Down acts only above 1: 2
    // becomes 1, 1.5 becomes 0.5, and 1 stays.
    const double q = text::readNumber(Text2->text());
    if (key->key() == Qt::Key_Up) Text2->setText(text::numberText(q + 1));
    else if (q > 1) Text2->setText(text::numberText(q - 1));
    return true;
  }
  // Backspace and Ctrl combinations carry no printable character, so they pass this test by and
  // still reach the box.
  if (watched == Text2 && !key->text().isEmpty() && key->text().at(0).isPrint()) {
    const QChar c = key->text().at(0);
    if (c.unicode() > 255) return true;  // a wide character is dropped without a word
    if ((c < QLatin1Char('0') || c > QLatin1Char('9')) && c != QLatin1Char('.')) {
      platform::prompter().message(QStringLiteral("完成數量只允許輸入數字!"), QStringLiteral("只允許輸入數字"),
                                   platform::Icon::Critical, platform::Buttons::Ok);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// The window is resized after the label or the frame changes visibility, so that it fits what is
// now shown.
void frmWorkChang::arrangeLayout() {
  Label1->setVisible(fullLayout_);
  adjustSize();
}

void frmWorkChang::switchLayout() {
  fullLayout_ = !fullLayout_;
  rememberPoltSetting(QStringLiteral("InMoveF"), fullLayout_ ? QStringLiteral("1") : QStringLiteral("0"));
  arrangeLayout();
}

// Judges length and last character alone; worker, process and control are checked on OK. Fixed
// mode leaves the process digit out, so "AB+" is complete there, while otherwise "AB3+" is needed.
void frmWorkChang::updateStatus() {
  const QString typed = Text1->text();
  const bool fixed = chkFixed->isChecked();
  // Also guards the reads below: without fixed mode, at(2) needs a third character.
  if (typed.size() < (fixed ? 3 : 4)) return;
  const int process = fixed ? cmbProcess->currentIndex() + 1 : typed.at(2).digitValue();
  const QChar op = typed.back();
  const QString now = platform::clock().now().toString(QStringLiteral("HH:mm:ss"));
  const auto line = [&](const QString& what) -> QString {
    return QStringLiteral("項次：") + QString::number(position_) + QStringLiteral("，") + WorkTypeTag(process) + what +
           now + QStringLiteral("\r\n") + product_;
  };
  if (op == QLatin1Char('+')) {
    Label2->setText(line(QStringLiteral(" 開始時間：")));
    Frame1->setVisible(terminal_.Worki == 3);
    arrangeLayout();
  } else if (op == QLatin1Char('-')) {
    Label2->setText(line(QStringLiteral(" 完成時間：")));
    // A job quantity of 0 does not open the quantity box for a finish; a pause opens it
    // regardless.
    if (WcPRTQ > 0) {
      // Enabling comes before the focus, because a disabled box cannot take it. The next keys then
      // go to the quantity.
      Text2->setEnabled(true);
      Text2->setFocus();
    }
  } else if (op == QLatin1Char('*')) {
    Label2->setText(line(QStringLiteral(" 暫停時間：")));
    Text2->setEnabled(true);
    Text2->setFocus();
  } else if (op == QLatin1Char('/')) {
    Label2->setText(QStringLiteral("重新顯示工作排程 ") + now);
  }
}

// Expects the full code with the process digit. "AB3+" becomes "AB3/", or "AB/" in fixed mode,
// where the list supplies the digit again on OK. The slash gets past the control checks, so a
// further Enter sends the listing.
void frmWorkChang::backToListing(const QString& code) {
  Text2->setEnabled(false);
  Text1->setText(code.left(chkFixed->isChecked() ? 2 : 3) + QLatin1Char('/'));
  Text1->setFocus();
}

// A refused check returns with the dialog open and the result members untouched. The order
// matters: the later checks rely on the length, the process digit and the operator having been
// verified.
void frmWorkChang::cmdOK_Click() {
  const bool fixed = chkFixed->isChecked();
  const QString typed = Text1->text().trimmed();
  if (typed.size() < (fixed ? 3 : 4)) {
    refuse(QStringLiteral("輸入指令字元不足,請重新輸入!"), QStringLiteral("指令字元錯誤"));
    return;
  }
  // Fixed mode inserts the listed process after the ID: "AB+" with the third entry becomes "AB3+",
  // so the checks below see one form.
  QString code = fixed ? typed.left(2) + QString::number(cmbProcess->currentIndex() + 1) + typed.mid(2) : typed;
  const QString id = code.left(2);
  if (!isWorker(terminal_.WoUser, id)) {
    refuse(QStringLiteral("查無 ") + id + QStringLiteral(" 員工代號,請重新輸入!"), QStringLiteral("員工代號錯誤"));
    return;
  }
  const QChar process = code.at(2);
  if (process < QLatin1Char('1') || process > QLatin1Char('7')) {
    refuse(QStringLiteral("排程代碼 ") + process + QStringLiteral(" 錯誤,請重新輸入!"), QStringLiteral("排程代碼錯誤"));
    return;
  }
  QChar op = code.back();
  if (!QStringLiteral("/+-*").contains(op)) {
    refuse(QStringLiteral("功能代碼 ") + op + QStringLiteral(" 錯誤,請重新輸入!"), QStringLiteral("功能代碼錯誤"));
    return;
  }
  // Cuts the code to ID, process and operator. In fixed mode a digit typed out of habit makes
  // "AB3+" into "AB33+" above, and this brings it back to "AB3+".
  code = code.left(3) + op;
  // Listing is exempt, since it is the way to obtain control in the first place.
  if (op != QLatin1Char('/')) {
    if (process.digitValue() != terminal_.ContrlWork) {
      refuse(QStringLiteral("目前控制權為 [") + WorkTypeTag(terminal_.ContrlWork) + QStringLiteral("]，") +
                 QStringLiteral("請先以 / 查詢以取得控制權!"),
             QStringLiteral("工作流程控制權錯誤"));
      backToListing(code);
      return;
    }
    // An empty PeID means that nobody holds control, so any known worker passes.
    if (!terminal_.PeID.isEmpty() && id != terminal_.PeID) {
      refuse(QStringLiteral("目前控制權為 [") + terminal_.PeID + QStringLiteral("] 之員工，") +
                 QStringLiteral("請先以 / 查詢以取得控制權!"),
             QStringLiteral("工作流程控制權錯誤"));
      backToListing(code);
      return;
    }
  }
  double quantity = 0;
  if (op == QLatin1Char('-') || op == QLatin1Char('*')) {
    const std::optional<double> typed = platform::acceptTypedNumber(Text2);
    if (!typed) return;
    quantity = *typed;
  }
  // With 10 open, 12 is refused, 10 goes on as a finish, and 6 asks whether to pause instead. Yes
  // turns "AB3-" into "AB3*"; any other answer returns to the dialog.
  if (op == QLatin1Char('-')) {
    if (quantity > WcPRTQh) {
      refuse(QStringLiteral("您所輸入的完成數量超過要加工的數量,請重新輸入!"), QStringLiteral("完成數量錯誤"));
      return;
    }
    // Reached with 0 when nothing is open; a 0 against an open quantity goes through the question
    // below and is refused as a pause.
    if (quantity == WcPRTQh && quantity == 0) {
      refuse(QStringLiteral("請輸入完成數量!"), QStringLiteral("完成數量錯誤"));
      return;
    }
    if (quantity < WcPRTQh) {
      if (platform::prompter().message(QStringLiteral("您所輸入的數量小於未加工數量,請問是否先執行暫停?"), QString(),
                                       platform::Icon::Question, platform::Buttons::YesNo) != platform::Answer::Yes)
        return;
      op = QLatin1Char('*');
      code = code.left(3) + op;
    }
  }
  // Stands after the finish block so that a finish turned into a pause is checked here too. A
  // pause must report more than 0 and less than what is open.
  if (op == QLatin1Char('*')) {
    if (quantity >= WcPRTQh) {
      refusePauseNotBelowOpen();
      return;
    }
    if (quantity == 0) {
      refuse(QStringLiteral("請輸入完成數量!"), QStringLiteral("完成數量錯誤"));
      return;
    }
  }
  // Row state 1 has no start to finish, and state 2 already has its start. State 3 passes both
  // tests, so a paused job can be started again.
  if (terminal_.Worki == 1 && op == QLatin1Char('-')) {
    refuse(QStringLiteral("請先輸入開始時間!"), QStringLiteral("無開始時間"));
    return;
  }
  if (terminal_.Worki == 2 && op == QLatin1Char('+')) {
    refuse(QStringLiteral("開始時間已輸入,請輸入完成或暫停時間!"), QStringLiteral("已有開始時間"));
    return;
  }
  // The member changes its meaning here: it came in as the job quantity and goes out as the
  // quantity done. A start or a listing leaves it as it came.
  if (op == QLatin1Char('-') || op == QLatin1Char('*')) WcPRTQ = quantity;
  // The radio button counts only for a start in row state 3; everything else gives 0.
  Woption = op == QLatin1Char('+') && terminal_.Worki == 3 && optNext->isChecked() ? 1 : 0;
  // The results are set before accept(), which ends the dialog; after a cancel WCYN is still 0.
  NwSQL = code;
  WCYN = 1;
  accept();
}

}  // namespace polt::scheduling
