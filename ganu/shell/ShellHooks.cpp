/*
 * Supplies the real actions behind the hooks and keeps the one set in use. current() holds that
 * set, shellHooks() hands it out by reference, and ShellHooksScope swaps it and puts it back, so a
 * caller such as RunExitRoutine picks up a replacement unawares. No lock guards the swap.
 */
#include "ganu/shell/ShellHooks.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QThread>
#include <QUrl>
#include <cstdlib>

#include "ganu/core/DataFolder.h"
#include "ganu/core/Session.h"

namespace ganu::shell {

namespace {

// The support telephone numbers of the installation ([Support] / Telephone in the configuration file, several
// separated by commas); the administrator stands in when none are configured.
QString configuredSupportText() {
  const QString path = installationConfigPath();
  QStringList phones;
  if (QFileInfo::exists(path)) {
    QSettings conf(path, QSettings::IniFormat);
    const QVariant v = conf.value(QStringLiteral("Support/Telephone"));
    // QSettings returns an INI value with unquoted commas as a list and a single one as a string.
    // A missing key becomes one empty string, which the next line removes, so the administrator
    // text is used.
    phones = v.userType() == QMetaType::QStringList ? v.toStringList() : QStringList{v.toString()};
    phones.removeAll(QString());
  }
  if (phones.isEmpty()) return QStringLiteral("連絡電話：請洽系統管理員");
  QString text = QStringLiteral("連絡電話：");
  for (const QString& phone : phones) text += QLatin1Char('\n') + phone.trimmed();
  return text;
}

ShellHooks& current() {
  static ShellHooks hooks = defaultShellHooks();
  return hooks;
}

}  // namespace

ShellHooks defaultShellHooks() {
  ShellHooks h;
  h.endProgram = platform::endProgramNow;
  // An empty body rather than no function: RunExitRoutine calls this hook untested, and an empty
  // std::function would throw.
  h.setDisplayResolution = [](int, int) {};
  h.screenSize = [] {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return QSize();
    // Qt gives the size in device-independent pixels: 1280 x 720 at a ratio of 1.5 becomes 1920 x
    // 1080.
    return (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize();
  };
  h.logicalDpi = [] {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
  };
  h.startProgram = [](const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
  };
  h.openDocument = [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
  h.databasePassword = [] {
    if (auto password = readDatabasePassword(installationConfigPath())) return *password;
    return session().gDbPwd;
  };
  h.supportContactText = configuredSupportText;
  h.restoreDefaultPrinter = [](const QString&) {};
  return h;
}

ShellHooks& shellHooks() { return current(); }

// The old set is saved before it is replaced, so nested scopes must end in the reverse order of
// their start.
ShellHooksScope::ShellHooksScope(ShellHooks hooks) : previous_(current()) { current() = std::move(hooks); }
ShellHooksScope::~ShellHooksScope() { current() = std::move(previous_); }

}  // namespace ganu::shell
