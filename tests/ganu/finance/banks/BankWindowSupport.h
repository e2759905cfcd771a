#pragma once
// Helpers of the bank window tests: acting on a modal dialog once it shows, and a few banks and branches.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "ganu/core/Session.h"

namespace ganu::finance::banks::test {

// Runs `act` on the modal dialog of type D that opens next (looking for it until it shows, for at most two
// seconds), once it is active. When it does not show the test fails and any modal window open then is closed,
// so nothing hangs.
template <class D>
void onModal(std::function<void(D*)> act, int triesLeft = 200) {
  QTimer::singleShot(10, [act = std::move(act), triesLeft]() mutable {
    QWidget* modal = QApplication::activeModalWidget();
    auto* dialog = qobject_cast<D*>(modal);
    if (!dialog) {
      if (triesLeft > 0) return onModal<D>(std::move(act), triesLeft - 1);
      ADD_FAILURE() << "expected modal dialog " << D::staticMetaObject.className() << " is not shown";
      if (modal) modal->close();
      return;
    }
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    for (int i = 0; i < 100 && QApplication::activeWindow() != dialog; ++i) QTest::qWait(10);
    EXPECT_EQ(QApplication::activeWindow(), dialog);
    act(dialog);
  });
}

// Lets the event loop run until `done` holds (a button pressed by its letter clicks a moment later), for at
// most three seconds.
inline bool waitUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 300 && !done(); ++i) QTest::qWait(10);
  return done();
}

// Banks 004 台銀 (branches 0037 " 城中 " and 1234 館前), 007 一銀 (branch 0456 城東), 812 台新 (no branch).
inline void seedBankNames(Session& s) {
  s.gConnOther->execute(QStringLiteral(
      "INSERT INTO 銀行名稱 (編號, 簡稱, 名稱, 常用) VALUES ('004', '台銀', '臺灣銀行', 1), ('007', '一銀', '第一商業銀行', 0), "
      "('812', '台新', 'ABC台新銀行', 1)"));
  s.gConnOther->execute(QStringLiteral(
      "INSERT INTO 銀行名稱明細 (編號, 分行代號, 簡稱, 分行名稱, 電話, 常用) VALUES ('004', '0037', ' 城中 ', '城中分行', '02-1', 0), "
      "('004', '1234', '館前', '館前分行', '02-2', 1), ('007', '0456', '城東', '城東分行', '02-3', 1)"));
}

}  // namespace ganu::finance::banks::test
