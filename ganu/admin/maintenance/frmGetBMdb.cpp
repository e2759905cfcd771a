#include "ganu/admin/maintenance/frmGetBMdb.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "ganu/core/ClosingWindows.h"
#include "ganu/core/Databases.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"

namespace ganu::admin::maintenance {

bool holdsDataFolder(const QString& folder) {
  QString f = QDir::fromNativeSeparators(folder.trimmed());
  if (f.isEmpty()) return false;
  if (!f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
  return QFileInfo(f + QStringLiteral("DBS/A0001/Ganu.db")).isFile();
}

frmGetBMdb::frmGetBMdb(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmGetBMdb"));
  setWindowTitle(QStringLiteral("變更資料庫位置"));
  const auto at = [this](int l, int t, int w, int h) { return platform::twipsRect(this, l, t, w, h); };
  resize(at(0, 0, 7600, 2600).size());
  placeChild<QLabel>(this, QStringLiteral("Label1_0"), at(240, 240, 7000, 300), QStringLiteral("原資料庫位置："));
  Txt[kCurrentFolder] = placeChild<QLineEdit>(this, QStringLiteral("Txt_0"), at(240, 560, 7000, 360));
  Txt[kCurrentFolder]->setReadOnly(true);
  Txt[kCurrentFolder]->setFocusPolicy(Qt::NoFocus);
  placeChild<QLabel>(this, QStringLiteral("Label1_1"), at(240, 1000, 7000, 300), QStringLiteral("變更後資料庫(DBS目錄)位置："));
  Txt[kNewFolder] = placeChild<QLineEdit>(this, QStringLiteral("Txt_1"), at(240, 1320, 6500, 360));
  Command1 = placeChild<QPushButton>(this, QStringLiteral("Command1"), at(6780, 1320, 460, 360), QStringLiteral("..."));
  Cmd_Ok = placeChild<QPushButton>(this, QStringLiteral("Cmd_Ok"), at(4600, 1900, 1250, 480), QStringLiteral("確定"));
  Cmd_Cancel = placeChild<QPushButton>(this, QStringLiteral("Cmd_Cancel"), at(5990, 1900, 1250, 480), QStringLiteral("取消"));
  Txt[kCurrentFolder]->setText(QDir::toNativeSeparators(dataFolder()));
  Cmd_Ok->setDefault(true);
  Command1->setAutoDefault(false);
  connect(Command1, &QPushButton::clicked, this, [this] {
    const QString chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("請選擇DBS目錄所在資料夾"));
    if (!chosen.isEmpty()) Txt[kNewFolder]->setText(QDir::toNativeSeparators(chosen));
  });
  connect(Cmd_Ok, &QPushButton::clicked, this, &frmGetBMdb::Cmd_Ok_Click);
  connect(Cmd_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  setTabOrder(Txt[kNewFolder], Command1);
  setTabOrder(Command1, Cmd_Ok);
  setTabOrder(Cmd_Ok, Cmd_Cancel);
  Txt[kNewFolder]->setFocus();
}

void frmGetBMdb::Cmd_Ok_Click() {
  const QString typed = Txt[kNewFolder]->text();
  if (!holdsDataFolder(typed)) {
    platform::prompter().message(typed + QStringLiteral("資料庫不存在，無法變更，請重新設定！"), QStringLiteral("資料庫不存在"),
                                 platform::Icon::Warning);
    return;
  }
  const QString section = QStringLiteral("Settings"), key = QStringLiteral("PoltMDB");
  platform::SettingsStore& store = platform::currentSettings();
  const std::optional<QString> before =
      store.contains(section, key) ? std::optional<QString>(store.get(section, key)) : std::nullopt;
  if (!platform::saveSettingsTold([&] { store.save(section, key, QDir::fromNativeSeparators(typed)); })) return;
  if (platform::prompter().message(QStringLiteral("請問是否即時啟動資料庫位置變更？"), QStringLiteral("資料庫位置變更"),
                                   platform::Icon::Question, platform::Buttons::YesNo) != platform::Answer::Yes) {
    accept();
    return;
  }
  if (!CloseOtherForms()) {
    // The session stays on the old folder: so does the next start, which would otherwise open the new one
    // without a word.
    platform::saveSettingsTold([&] {
      if (before)
        store.save(section, key, *before);
      else
        store.remove(section, key);
    });
    return;
  }
  CloseAllConnections();
  try {
    OpenCompanyDatabases(session().gCompanyNo);
  } catch (const std::exception& e) {
    platform::showError(e);
  }
  accept();
}

}  // namespace ganu::admin::maintenance
