/*
 * Builds the announcement editor, fills it from the database before it opens and hands every line
 * to one save on OK. The Txt array ties the steps together: the constructor creates one edit per
 * index, the opening read fills edit i from stored entry i, and CmdOk_Click collects the texts in
 * the same order. Reading and saving each call openDatabase, so the dialog keeps no connection of
 * its own.
 */
#include "polt/queue/frmSAn.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"
#include "platform/widgets/ShownValue.h"
#include "platform/widgets/WindowOpening.h"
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
  // Index and grid row are the same number. The label array has ten entries, so a larger
  // kAnnouncements would read past its end.
  for (int i = 0; i < kAnnouncements; ++i) {
    grid->addWidget(named(new QLabel(QString::fromUtf8(numbers[i]), this), QStringLiteral("Lab_%1").arg(i)), i, 0);
    Txt[size_t(i)] = named(new QLineEdit(this), QStringLiteral("Txt_%1").arg(i));
    Txt[size_t(i)]->setMinimumWidth(320);
    grid->addWidget(Txt[size_t(i)], i, 1);
  }
  grid->addWidget(named(new QLabel(QStringLiteral("常用符號："), this), QStringLiteral("Label1")), kSymbolsLine, 0);
  // This slot must be filled before the opening read below, which walks the whole of Txt.
  Txt[kSymbolsLine] = named(new QLineEdit(this), QStringLiteral("Txt_%1").arg(kSymbolsLine));
  grid->addWidget(Txt[kSymbolsLine], kSymbolsLine, 1);
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  grid->addWidget(line, kSymbolsLine + 1, 0, 1, 2);
  CmdOk = named(new QPushButton(QStringLiteral("確       定 (&Y)"), this), QStringLiteral("CmdOk"));
  CmdCancel = named(new QPushButton(QStringLiteral("取      消 (&C)"), this), QStringLiteral("CmdCancel"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(CmdOk);
  buttons->addWidget(CmdCancel);
  grid->addLayout(buttons, kSymbolsLine + 2, 0, 1, 2);
  connect(CmdOk, &QPushButton::clicked, this, &frmSAn::CmdOk_Click);
  connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  // The stored announcements are the dialog's opening read: a failure is said once, and the dialog does not open
  // (its OK would store empty lines over them).
  platform::openingRead(*this, [this] {
    const auto stored = readAnnouncements(*openDatabase());
    for (size_t i = 0; i < Txt.size(); ++i)
      platform::showValue(Txt[i], stored[i].value_or(i == size_t(kSymbolsLine) ? kDefaultSymbols : QString()));
  }, QString(), QString());
}

// Saves what the edits show, so default symbols left untouched are passed on like typed text.
// openDatabase is inside the try as well: a failure there or in the save is shown and leaves the
// dialog open with its texts.
void frmSAn::CmdOk_Click() {
  std::array<QString, kAnnouncementTexts> texts;
  for (size_t i = 0; i < Txt.size(); ++i) texts[i] = Txt[i]->text();
  try {
    saveAnnouncements(*openDatabase(), texts);
  } catch (const std::exception& e) {
    platform::showError(e, QString(), QString());
    return;
  }
  accept();
}

}  // namespace polt::queue
