#include "ganu/admin/maintenance/frmSET_DelMdb.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ganu/admin/maintenance/FileClearing.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/services/Services.h"

namespace ganu::admin::maintenance {

namespace {

bool endsInSeparator(const QString& path) { return path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')); }

}  // namespace

frmSET_DelMdb::frmSET_DelMdb(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSET_DelMdb"));
  setWindowTitle(QStringLiteral("清除資料庫資料"));
  const auto at = [this](int l, int t, int w, int h) { return platform::twipsRect(this, l, t, w, h); };
  resize(at(0, 0, 9600, 6400).size());
  placeChild<QLabel>(this, QStringLiteral("Label1"), at(240, 240, 1800, 300), QStringLiteral("資料庫的路徑："));
  Txt = placeChild<QLineEdit>(this, QStringLiteral("Txt"), at(2040, 220, 6800, 360));
  Command3 = placeChild<QPushButton>(this, QStringLiteral("Command3"), at(8880, 220, 460, 360), QStringLiteral("..."));
  auto* frame = placeChild<QGroupBox>(this, QStringLiteral("Frame1"), at(240, 760, 4800, 4800), QStringLiteral("選取要清除的資料庫"));
  for (int i = 0; i < 9; ++i)
    Check1[size_t(i)] = placeChild<QCheckBox>(frame, QStringLiteral("Check1_%1").arg(i),
                                              platform::twipsToPixels(QRect(160, 300 + 490 * i, 4500, 360), logicalDpiX()),
                                              clearingFiles()[size_t(i)].caption);
  Text1 = placeChild<QPlainTextEdit>(this, QStringLiteral("Text1"), at(5200, 840, 4140, 4720));
  Text1->setReadOnly(true);
  Text1->setTabChangesFocus(true);
  CmdOK = placeChild<QPushButton>(this, QStringLiteral("CmdOK"), at(6700, 5720, 1250, 480), QStringLiteral("確定"));
  CmdCan = placeChild<QPushButton>(this, QStringLiteral("CmdCan"), at(8090, 5720, 1250, 480), QStringLiteral("取消"));
  Command3->setAutoDefault(false);
  connect(Command3, &QPushButton::clicked, this, [this] {
    QString chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("請選擇要清空資料庫的資料夾路徑"));
    if (chosen.isEmpty()) return;
    if (!endsInSeparator(chosen)) chosen += QLatin1Char('/');
    Txt->setText(QDir::toNativeSeparators(chosen));
  });
  connect(CmdOK, &QPushButton::clicked, this, &frmSET_DelMdb::CmdOK_Click);
  connect(CmdCan, &QPushButton::clicked, this, &QDialog::reject);
  setTabOrder(Txt, Command3);
  setTabOrder(Command3, Check1[0]);
  for (size_t i = 0; i + 1 < Check1.size(); ++i) setTabOrder(Check1[i], Check1[i + 1]);
  setTabOrder(Check1[8], CmdOK);
  setTabOrder(CmdOK, CmdCan);
  Txt->setFocus();
}

void frmSET_DelMdb::CmdOK_Click() {
  const QString path = QDir::fromNativeSeparators(Txt->text().trimmed());
  if (!endsInSeparator(path) || !QDir(path).exists() || QDir(path).entryList(QDir::Files).isEmpty()) {
    platform::prompter().message(QStringLiteral("未輸入目錄位置!"), QStringLiteral("目錄位置"), platform::Icon::Warning);
    Txt->setFocus();
    return;
  }
  std::vector<int> ticked;
  QStringList names;
  for (int i = 0; i < 9; ++i)
    if (Check1[size_t(i)]->isChecked()) {
      ticked.push_back(i);
      names << clearingFiles()[size_t(i)].fileName;
    }
  // Nothing ticked clears nothing: no completion message may say otherwise.
  if (ticked.empty()) {
    platform::prompter().message(QStringLiteral("未選擇要清除的資料庫！"), QStringLiteral("清除資料庫資料"),
                                 platform::Icon::Warning);
    Check1[0]->setFocus();
    return;
  }
  if (!maySweepDatabases()) return;
  if (platform::prompter().message(clearingQuestion(path, names), QStringLiteral("清除資料庫資料"), platform::Icon::Question,
                                   platform::Buttons::YesNo) != platform::Answer::Yes)
    return;
  session().services.setBusyCursor(true);
  try {
    clearFiles(path, platform::services().userFolder, ticked, [this](const QString& line) { Text1->appendPlainText(line); });
  } catch (const std::exception& e) {
    session().services.setBusyCursor(false);
    platform::showError(e, QStringLiteral(","), QString());
    return;
  }
  platform::inform(QStringLiteral("刪除完畢!"), QStringLiteral("完成"));
  session().services.setBusyCursor(false);
}

}  // namespace ganu::admin::maintenance
