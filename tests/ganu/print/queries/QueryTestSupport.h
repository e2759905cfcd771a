#pragma once
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "tests/support/DataFolderFixture.h"

namespace ganu::queries::test {

// Runs `act` on the modal window that opens next (after the current event), then lets the caller's modal call
// return as the window's own buttons end it.
template <class W>
void onNextModal(std::function<void(W&)> act) {
  QTimer::singleShot(0, [act] {
    if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) act(*w);
  });
}

// A data folder with company A0001's files open and a user whose settings the dialogs read.
class QueryWindowTest : public ganu::test::DataFolderTest {
 protected:
  QueryWindowTest() {
    openDatabases();
    session.gUserName = QStringLiteral("王小明");
  }
  // A delivery note with its lines: (品號, 數量, 單價) each; 小計 = 數量 × 單價.
  void addDelivery(const QString& number, int date, const QString& customer,
                   const std::vector<std::tuple<QString, double, double>>& lines) {
    session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單 (編號, 日期, 廠商編號, 合計) VALUES (?, ?, ?, 0)"),
                                {number, date, customer});
    int item = 1;
    for (const auto& [product, qty, price] : lines)
      session.gConnTrade->execute(
          QStringLiteral("INSERT INTO 出貨單明細 (編號, 品號, 數量, 單價, 小計, 項次) VALUES (?, ?, ?, ?, ?, ?)"),
          {number, product, qty, price, qty * price, item++});
  }
};

}  // namespace ganu::queries::test
