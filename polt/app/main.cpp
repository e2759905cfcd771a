// The production program's entry: installs the services and the session, reads the installation's database
// password, and shows the panel, which runs the start-up.
#include "platform/config/InstallationConfig.h"
#include "platform/errors/ErrorText.h"
#include "platform/report/Fonts.h"
#include "platform/services/Application.h"
#include "platform/services/Language.h"
#include "platform/services/ProgramServices.h"
#include "platform/services/Services.h"
#include "polt/core/Session.h"
#include "polt/remnants/frmSrp.h"
#include "polt/reports/Register.h"
#include "polt/queue/Register.h"
#include "polt/scheduling/Register.h"
#include "polt/shell/Placement.h"
#include "polt/shell/frmMain.h"
#include "polt/shell/frmST.h"

int main(int argc, char** argv) {
  if (!platform::displayAvailable("polt")) return 1;
  // A failure that reaches the event loop shows in the program's error box, and the program goes on.
  platform::Application app(argc, argv,
                            [](const std::exception& e) { platform::showError(e, QStringLiteral(" "), QString()); });
  QApplication::setApplicationName(QStringLiteral("Polt"));
  platform::useTaiwanChinese(app);
  QApplication::setFont(report::screenFont());

  platform::Services services =
      platform::programServices(QStringLiteral("Polt"), std::make_shared<platform::QtPrompter>());
  platform::ServicesScope servicesScope(services);

  polt::Session session;
  polt::SessionScope sessionScope(session);
  session.openWait = polt::shell::openWaitWindow;
  try {
    session.dbPassword = platform::ensureDatabasePassword();
  } catch (const std::exception& e) {
    platform::showError(e, QStringLiteral(" "), QString());
  }

  polt::remnants::registerWindows();
  polt::queue::registerWindows();
  polt::scheduling::registerWindows();
  polt::reports::registerWindows();
  polt::shell::keepWindowsOnScreen();
  auto* panel = new polt::shell::frmMain;
  panel->setAttribute(Qt::WA_DeleteOnClose);
  panel->show();
  panel->Form_Load();
  return app.exec();
}
