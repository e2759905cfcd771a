// Test entry of every test binary: a QApplication on the offscreen platform, so that window tests and tests
// that need fonts or images run without a display. It runs in the program's language and screen font on a
// 1024 x 768 screen at 96 dots per inch with window frames, so that tests see the texts, sizes and places users
// see. Events are delivered through the programs' own application object, with its last net for a failure that
// reaches the event loop.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/report/Fonts.h"
#include "platform/services/Application.h"
#include "platform/services/Language.h"
#include "platform/services/Services.h"

namespace {

// The offscreen platform's screens, described in a file the platform reads at start. GANU_TEST_SCREENS=2 adds a
// second screen to the right of the first, for the tests of windows on several screens; GANU_TEST_SCREENS=large
// gives one screen of 1280 x 1024 instead, for the tests of windows on a large screen.
QByteArray offscreenPlatform(const QTemporaryDir& folder) {
  const QString path = folder.filePath(QStringLiteral("screens.json"));
  QFile file(path);
  if (!folder.isValid() || !file.open(QIODevice::WriteOnly)) return "offscreen";
  const QByteArray first = R"({"name": "Screen1", "x": 0, "y": 0, "width": 1024, "height": 768,
    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})";
  const QByteArray second = R"({"name": "Screen2", "x": 1024, "y": 0, "width": 1280, "height": 1024,
    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})";
  const QByteArray screens = qgetenv("GANU_TEST_SCREENS");
  const QByteArray large = R"({"name": "Screen1", "x": 0, "y": 0, "width": 1280, "height": 1024,
    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})";
  const QByteArray all = screens == "large" ? large : screens == "2" ? first + ", " + second : first;
  file.write(R"({"windowFrameMargins": true, "screens": [)" + all + "]}");
  return "offscreen:configfile=" + path.toUtf8();
}

// A failure that reached the event loop: its text in the test's message box, as the programs show it in theirs.
// A test without a prompter has no box to show it in: the failure is the test's.
void showFailure(const std::exception& e) {
  if (platform::hasServices() && platform::services().prompter)
    platform::inform(QString::fromUtf8(e.what()), QString());
  else
    ADD_FAILURE() << "a failure reached the event loop: " << e.what();
}

}  // namespace

int main(int argc, char** argv) {
  const QTemporaryDir platformFolder;
  qputenv("QT_QPA_PLATFORM", offscreenPlatform(platformFolder));
  platform::Application app(argc, argv, showFailure);
  platform::useTaiwanChinese(app);
  QApplication::setFont(report::screenFont());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
