// The program's language: Qt's standard texts and the calendar in Traditional Chinese, whatever the system's
// locale (the test entry sets them up as the program does).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>

#include "platform/services/Prompter.h"

namespace platform {
namespace {

// The texts of the buttons of the message box the real prompter shows, read while it is open, sorted; the box
// is then closed as by its close button.
QStringList buttonTextsOfBox(Buttons buttons) {
  QStringList texts;
  QTimer::singleShot(0, [&texts] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    for (QAbstractButton* b : box->buttons()) texts << b->text();
    box->reject();
  });
  QtPrompter().message(QStringLiteral("確定要刪除嗎？"), QStringLiteral("刪除"), Icon::Question, buttons);
  texts.sort();
  return texts;
}

TEST(LanguageTest, TheRealMessageBoxHasChineseButtons) {
  const struct {
    Buttons buttons;
    QStringList texts;  // sorted
  } cases[] = {
      {Buttons::Ok, {"確定"}},
      {Buttons::OkCancel, {"取消", "確定"}},
      {Buttons::YesNo, {"否(&N)", "是(&Y)"}},
      {Buttons::YesNoCancel, {"取消", "否(&N)", "是(&Y)"}},
      {Buttons::RetryCancel, {"取消", "重試"}},
      {Buttons::AbortRetryIgnore, {"忽略", "終止", "重試"}},
  };
  for (const auto& c : cases) {
    QStringList expected = c.texts;
    expected.sort();
    EXPECT_EQ(buttonTextsOfBox(c.buttons), expected) << int(c.buttons);
  }
}

TEST(LanguageTest, TheCalendarNamesMonthsAndDaysInChinese) {
  EXPECT_EQ(QLocale().name(), QStringLiteral("zh_TW"));
  QCalendarWidget calendar;
  calendar.setCurrentPage(2024, 12);
  EXPECT_EQ(calendar.locale().name(), QStringLiteral("zh_TW"));
  const auto* month = calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
  ASSERT_TRUE(month);
  EXPECT_EQ(month->text(), QStringLiteral("12月"));
  EXPECT_EQ(calendar.locale().dayName(1, QLocale::ShortFormat), QStringLiteral("週一"));
}

}  // namespace
}  // namespace platform
