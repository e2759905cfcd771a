/*
 * Builds the window that changes the closing code and passes its three entries to
 * changeClosingCode, which does the checking. The constructor settles once, from whether a code is
 * in force, if the current code is asked for. Confirming then leads through changeClosingCode to
 * the write of the settings file, and closes the window only when both succeed.
 */
#include "polt/reports/ClosingCodeDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/widgets/TypingLimit.h"
#include "polt/reports/Abnormality.h"
#include "polt/shell/Named.h"

namespace polt::reports {

using shell::named;

namespace {

QLineEdit* codeBox(QWidget* parent, const QString& name) {
  auto* box = named(new QLineEdit(parent), name);
  box->setEchoMode(QLineEdit::Password);
  platform::limitTyping(box, 3);
  return box;
}

}  // namespace

ClosingCodeDialog::ClosingCodeDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ClosingCodeDialog"));
  setWindowTitle(QStringLiteral("主管結案密碼設定"));
  auto* currentLabel = new QLabel(QStringLiteral("目前密碼："), this);
  TextCurrent = codeBox(this, QStringLiteral("TextCurrent"));
  TextNew = codeBox(this, QStringLiteral("TextNew"));
  TextRepeat = codeBox(this, QStringLiteral("TextRepeat"));
  cmdOK = named(new QPushButton(QStringLiteral("確定(&O)"), this), QStringLiteral("cmdOK"));
  cmdCancel = named(new QPushButton(QStringLiteral("取消(&C)"), this), QStringLiteral("cmdCancel"));
  auto* layout = new QGridLayout(this);
  layout->addWidget(currentLabel, 0, 0);
  layout->addWidget(TextCurrent, 0, 1, 1, 2);
  layout->addWidget(new QLabel(QStringLiteral("新密碼："), this), 1, 0);
  layout->addWidget(TextNew, 1, 1, 1, 2);
  layout->addWidget(new QLabel(QStringLiteral("再輸入一次："), this), 2, 0);
  layout->addWidget(TextRepeat, 2, 1, 1, 2);
  layout->addWidget(cmdOK, 3, 1);
  layout->addWidget(cmdCancel, 3, 2);
  // The focus below goes by this flag because isVisible() is still false for the children of a
  // window not yet shown; cmdOK_Click can ask the box itself.
  const bool set = closingCodeIsSet();
  currentLabel->setVisible(set);
  TextCurrent->setVisible(set);
  (set ? TextCurrent : TextNew)->setFocus();
  connect(cmdOK, &QPushButton::clicked, this, &ClosingCodeDialog::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ClosingCodeDialog::cmdOK_Click() {
  // Must exist before changeClosingCode runs, so that the new code goes into this save and
  // writeFile decides whether the window may close.
  platform::SettingsSave held;
  const QString refused = changeClosingCode(TextCurrent->text(), TextNew->text(), TextRepeat->text());
  if (refused.isEmpty()) {
    // A failed write leaves the window open with the entries still in place.
    if (held.writeFile()) accept();
    return;
  }
  platform::inform(refused, windowTitle());
  for (QLineEdit* box : {TextCurrent, TextNew, TextRepeat}) box->clear();
  (TextCurrent->isVisible() ? TextCurrent : TextNew)->setFocus();
}

}  // namespace polt::reports
