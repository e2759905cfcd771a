#include "polt/queue/frmSAn.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/services/Services.h"
#include "polt/core/Session.h"
#include "polt/queue/WorkQueue.h"
#include "polt/shell/Named.h"
#include "polt/shell/ShellHooks.h"

namespace polt::queue {

using shell::named;

const QString frmSAn::kDefaultSymbols = QStringLiteral("，。、；：！？「」『』");

frmSAn::frmSAn(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSAn"));
  setWindowTitle(QStringLiteral("公告編輯"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  auto* grid = new QGridLayout(this);
  const char* numbers[] = {"【一】", "【二】", "【三】", "【四】", "【五】", "【六】", "【七】", "【八】", "【九】", "【十】"};
  for (int i = 0; i < 10; ++i) {
    grid->addWidget(named(new QLabel(QString::fromUtf8(numbers[i]), this), QStringLiteral("Lab_%1").arg(i)), i, 0);
    Txt[size_t(i)] = named(new QLineEdit(this), QStringLiteral("Txt_%1").arg(i));
    Txt[size_t(i)]->setMinimumWidth(320);
    grid->addWidget(Txt[size_t(i)], i, 1);
  }
  grid->addWidget(named(new QLabel(QStringLiteral("常用符號："), this), QStringLiteral("Label1")), 10, 0);
  Txt[10] = named(new QLineEdit(this), QStringLiteral("Txt_10"));
  grid->addWidget(Txt[10], 10, 1);
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  grid->addWidget(line, 11, 0, 1, 2);
  CmdOk = named(new QPushButton(QStringLiteral("確       定 (&Y)"), this), QStringLiteral("CmdOk"));
  CmdCancel = named(new QPushButton(QStringLiteral("取      消 (&C)"), this), QStringLiteral("CmdCancel"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(CmdOk);
  buttons->addWidget(CmdCancel);
  grid->addLayout(buttons, 12, 0, 1, 2);
  connect(CmdOk, &QPushButton::clicked, this, &frmSAn::CmdOk_Click);
  connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  try {
    const auto stored = readAnnouncements(*openDatabase());
    for (int i = 0; i < 11; ++i) Txt[size_t(i)]->setText(stored[size_t(i)].value_or(i == 10 ? kDefaultSymbols : QString()));
  } catch (const std::exception& e) {
    platform::inform(shell::errorBoxText(e, QString()), QString());
  }
}

void frmSAn::CmdOk_Click() {
  std::array<QString, 11> texts;
  for (int i = 0; i < 11; ++i) texts[size_t(i)] = Txt[size_t(i)]->text();
  try {
    saveAnnouncements(*openDatabase(), texts);
  } catch (const std::exception& e) {
    platform::inform(shell::errorBoxText(e, QString()), QString());
    return;
  }
  accept();
}

}  // namespace polt::queue
