// Whole-process start-up figures, timed from outside by hyperfine (bench/startup.sh runs the pairs):
//
//   bench_startup setup FOLDER   prepares FOLDER as a first start would and creates the user bench/bench
//   bench_startup bare FOLDER    a bare Qt window: ends at its first paint (the yardstick)
//   bench_startup login FOLDER   the program's start-up: ends at the login window's first paint
//   bench_startup main FOLDER    the start-up, a login as bench/bench at the login window's first paint, and the
//                                main window's start-up: ends at the main window's first paint
//
// FOLDER holds the configuration and the data (XDG_CONFIG_HOME and XDG_DATA_HOME point into it), so a run
// never touches the user's own. The start-up is the program's own (the same steps as ganu/app/main.cpp); only the
// typing of the login is done here. Any message box ends the run with exit code 3 and its text, so a start-up
// that fails can never be timed as a fast one; a run that reaches no paint ends with exit code 4.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include "ganu/core/DataFolder.h"
#include "ganu/core/Databases.h"
#include "ganu/core/Session.h"
#include "ganu/dialogs/Windows.h"
#include "ganu/shell/LoginLogic.h"
#include "ganu/shell/ShellUi.h"
#include "ganu/shell/frmLogIn.h"
#include "ganu/shell/frmMain.h"
#include "platform/report/Fonts.h"
#include "platform/services/Language.h"
#include "platform/settings/Settings.h"

namespace {

const QString kUser = QStringLiteral("bench");
const QString kPassword = QStringLiteral("bench");

// Any box is a failure of the start-up being measured.
class FailingPrompter : public platform::Prompter {
 public:
  platform::Answer message(const QString& text, const QString& title, platform::Icon, platform::Buttons) override {
    std::fprintf(stderr, "bench_startup: unexpected message [%s] %s\n", qPrintable(title), qPrintable(text));
    std::_Exit(3);
  }
  std::optional<QString> input(const QString& prompt, const QString& title, const QString&) override {
    std::fprintf(stderr, "bench_startup: unexpected input box [%s] %s\n", qPrintable(title), qPrintable(prompt));
    std::_Exit(3);
  }
};

// Quits the event loop at the first paint of a widget of the window `target()` names.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(std::function<QWidget*()> target) : target_(std::move(target)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      QWidget* window = target_();
      auto* widget = qobject_cast<QWidget*>(watched);
      if (window && widget && widget->window() == window) {
        done_ = true;
        QCoreApplication::exit(0);
      }
    }
    return false;
  }
  bool done() const { return done_; }

 private:
  std::function<QWidget*()> target_;
  bool done_ = false;
};

void useFolder(const QString& folder) {
  qputenv("XDG_CONFIG_HOME", (folder + QStringLiteral("/config")).toUtf8());
  qputenv("XDG_DATA_HOME", (folder + QStringLiteral("/data")).toUtf8());
  qunsetenv("GANU_CONFIG");
}

int runBare() {
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare"));
  window.resize(480, 320);
  FirstPaint paint([&window] { return &window; });
  qApp->installEventFilter(&paint);
  window.show();
  QApplication::exec();
  return paint.done() ? 0 : 4;
}

int runProgram(const QString& mode) {
  ganu::Session s;
  ganu::installProgramServices(s, std::make_shared<FailingPrompter>());
  ganu::SessionScope scope(s);
  ganu::shell::installShellUi(s);
  ganu::dialogs::registerWindows();
  ganu::shell::registerWindows();
  s.gDbPwd = ganu::ensureDatabasePassword();
  ganu::prepareFoldersAtStart(s.services.programFolder, s.gDbPwd);

  if (mode == QLatin1String("setup")) {
    const QString folder = ganu::shell::withTrailingSlash(ganu::shell::defaultDataFolder());
    if (!ganu::shell::hasUsers(folder) &&
        !ganu::shell::createFirstAdministrator(folder, kUser, kUser, kPassword, kPassword))
      return 2;
    ganu::shell::releaseCompanyDatabase();
    return 0;
  }

  const bool toMain = mode == QLatin1String("main");
  FirstPaint paint([toMain]() -> QWidget* {
    if (toMain) return ganu::shell::frmMain::instance();
    return ganu::shell::frmLogIn::current();
  });
  qApp->installEventFilter(&paint);
  ganu::shell::frmLogIn* login = ganu::shell::frmLogIn::open(0);
  if (!login) return 2;
  if (toMain) {
    // The user types at once: the login runs from the event loop, after the window has come up.
    login->Cmb->setCurrentIndex(0);
    login->Txt0->setText(kUser);
    login->Txt1->setText(kPassword);
    QTimer::singleShot(0, login, [login] { login->CmdOK_Click(); });
  }
  QApplication::exec();
  ganu::CloseAllConnections();
  return paint.done() ? 0 : 4;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_startup setup|bare|login|main FOLDER\n");
    return 1;
  }
  const QString mode = QString::fromLocal8Bit(argv[1]);
  if (mode != QLatin1String("bare")) useFolder(QString::fromLocal8Bit(argv[2]));
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ganu"));
  if (mode == QLatin1String("bare")) return runBare();
  platform::useTaiwanChinese(app);
  QApplication::setFont(report::screenFont());
  QApplication::setQuitOnLastWindowClosed(false);
  return runProgram(mode);
}
