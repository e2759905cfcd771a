#include "polt/scheduling/frmMRP_AbNor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QPushButton>

#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"
#include "platform/widgets/WindowOpening.h"
#include "polt/core/Session.h"
#include "polt/scheduling/JobActions.h"
#include "polt/shell/Named.h"
#include "polt/shell/ShellHooks.h"

namespace polt::scheduling {

using shell::named;

frmMRP_AbNor::frmMRP_AbNor(qint32 job, const QString& flags, QWidget* parent)
    : QDialog(parent), AbNum(job), Abnors(flags) {
  setObjectName(QStringLiteral("frmMRP_AbNor"));
  setWindowTitle(QStringLiteral("設定異常 (製程流水號 : ") + QString::number(job) + QStringLiteral(" )"));
  static const char* names[] = {"拆圖", "程式", "沖孔", "折床", "焊接", "塗裝", "組立", "出貨"};
  auto* grid = new QGridLayout(this);
  for (int k = 0; k < 8; ++k) {
    Check1[size_t(k)] = named(new QCheckBox(QString::fromUtf8(names[k]), this), QStringLiteral("Check1_%1").arg(k));
    Check1[size_t(k)]->setChecked(flags.mid(k, 1) == QLatin1String("1"));
    grid->addWidget(Check1[size_t(k)], k / 4, k % 4);
  }
  // The stored note is read whatever flags the grid handed in: a job whose row holds no flag still has its note.
  // It is the dialog's opening read: a failure is said once, and the dialog does not open (its OK would store an
  // empty note over the one it could not read).
  platform::openingRead(*this, [this] {
    if (const auto stored = readAbnormalFlags(*openDatabase(), AbNum)) note_ = stored->note;
  }, QString(), shell::programTitle());
  auto* frame2 = named(new QGroupBox(QStringLiteral("異常備註"), this), QStringLiteral("Frame2"));
  frame2->setStyleSheet(QStringLiteral("QGroupBox { color: rgb(0, 0, 255); }"));
  Text1 = named(new QPlainTextEdit(note_, frame2), QStringLiteral("Text1"));
  (new QVBoxLayout(frame2))->addWidget(Text1);
  grid->addWidget(frame2, 2, 0, 1, 4);
  cmdOK = named(new QPushButton(QStringLiteral("確       定 (&Y)"), this), QStringLiteral("CmdOk"));
  cmdCancel = named(new QPushButton(QStringLiteral("取      消 (&C)"), this), QStringLiteral("CmdCancel"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  grid->addLayout(buttons, 3, 0, 1, 4);
  connect(cmdOK, &QPushButton::clicked, this, &frmMRP_AbNor::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmMRP_AbNor::cmdOK_Click() {
  QString ticks;
  for (QCheckBox* box : Check1) ticks += box->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
  if (ticks != Abnors || Text1->toPlainText() != note_) {
    try {
      saveAbnormalFlags(*openDatabase(), AbNum, ticks, Text1->toPlainText());
    } catch (const std::exception& e) {
      platform::showError(e, QString(), shell::programTitle(), platform::Icon::None);
      return;
    }
    Abnors = ticks;
  }
  accept();
}

}  // namespace polt::scheduling
