// Test entry of every test binary: a QApplication on the offscreen platform, so that window tests and tests
// that need fonts or images run without a display. It runs in the program's language and screen font, so that
// tests see the texts and sizes users see.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/report/Fonts.h"
#include "platform/services/Language.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::useTaiwanChinese(app);
  QApplication::setFont(report::screenFont());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
