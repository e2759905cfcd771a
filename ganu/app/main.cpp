// The main program's entry: installs the services, prepares the per-user data folder at the first start, opens
// the default company's databases and shows what it opened.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

#include "ganu/core/DataFolder.h"
#include "ganu/core/Databases.h"
#include "ganu/core/Session.h"
#include "ganu/core/SystemParameters.h"
#include "platform/settings/Settings.h"

namespace {

bool hasDisplay() {
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void installServices(ganu::Session& s) {
  s.services.prompter = std::make_shared<platform::QtPrompter>();
  s.services.clock = std::make_shared<platform::SystemClock>();
  s.services.settings =
      std::make_shared<platform::SettingsStore>(platform::SettingsStore::defaultPath(QStringLiteral("Ganu")));
  s.services.workstationName = platform::machineName();
  s.services.programFolder = platform::defaultProgramFolder();
  s.services.userFolder = platform::defaultUserFolder();
  s.services.processEvents = [] { QCoreApplication::processEvents(); };
  s.gComputerName = ganu::cutComputerName(s.services.workstationName);
}

QWidget* openedFilesWindow(const ganu::Session& s) {
  auto* window = new QWidget;
  window->setWindowTitle(QStringLiteral("Ganu - ") + s.gCompanyNo);
  auto* layout = new QVBoxLayout(window);
  layout->addWidget(new QLabel(QStringLiteral("資料路徑：") + ganu::dataFolder()));
  auto* list = new QListWidget;
  for (const ganu::DatabaseFile& file : ganu::databaseFiles()) {
    const bool open = static_cast<bool>(s.*(file.connection));
    list->addItem((open ? QStringLiteral("已開啟  ") : QStringLiteral("未開啟  ")) + file.roleText.chopped(1) +
                  QStringLiteral("  ") + (open ? (s.*(file.connection))->path() : file.fileName));
  }
  layout->addWidget(list);
  window->resize(720, 420);
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  if (!hasDisplay()) {
    std::fprintf(stderr,
                 "ganu: no graphical display is available (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                 "Start ganu from a desktop session, or set QT_QPA_PLATFORM=offscreen for a run without windows.\n");
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ganu"));
  QApplication::setFont(QFont(QStringLiteral("Noto Sans CJK TC"), 10));

  ganu::Session s;
  installServices(s);
  ganu::SessionScope scope(s);

  try {
    s.gDbPwd = ganu::ensureDatabasePassword();
    ganu::prepareDataFolder(s.services.programFolder, s.services.userFolder, s.services.userFolder, s.gDbPwd);
    s.gCompanyNo = QStringLiteral("A0001");
    ganu::ResetConnections();
    ganu::OpenCompanyDatabases(s.gCompanyNo);
    ganu::LoadSystemParameters();
  } catch (const db::Error& e) {
    ganu::showDbError(e);
  } catch (const std::exception& e) {
    platform::prompter().message(QString::fromUtf8(e.what()), QStringLiteral("錯誤"), platform::Icon::Information,
                                 platform::Buttons::Ok);
  }

  std::unique_ptr<QWidget> window(openedFilesWindow(s));
  window->show();
  const int rc = app.exec();
  ganu::CloseAllConnections();
  return rc;
}
