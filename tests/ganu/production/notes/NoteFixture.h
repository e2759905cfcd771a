#pragma once
#include <QLineEdit>
#include <QTest>
#include <stdexcept>
#include <memory>

#include "ganu/core/Session.h"
#include "ganu/records/FieldMap.h"
#include "ganu/production/notes/NoteLineRules.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/RecordFixture.h"

namespace ganu::production::notes::test {

// A header box of the window by the column its field map shows in it.
inline QLineEdit* box(const records::RecordWindow* w, const QString& column) {
  auto* found = qobject_cast<QLineEdit*>(w->fieldMap()->control(column));
  if (!found) throw std::logic_error("no text box for " + column.toStdString());
  return found;
}

// Products A and B with 100 on hand (A costs 12.5, unit 個), a department D1 "生產部", and the notes' windows opened
// and activated as a user opens them.
class NoteTest : public ganu::test::DocumentTest {
 protected:
  NoteTest() {
    addProduct(QStringLiteral("A"), 100);
    addProduct(QStringLiteral("B"), 100);
    session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 單位 = '個', 合計成本 = 12.5 WHERE 編號 = 'A'"));
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 部門 (編號, 名稱) VALUES ('D1', '生產部')"));
  }

  template <class W>
  W* open() {
    auto* w = new W;
    w->addProductsDialog = [this](QWidget*) { offered_ += session.gPickCnt; };
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    window_.reset(w);
    return w;
  }
  // Puts lines into the grid as line entry leaves them: (code, quantity) with the product's name and stock.
  static void putLines(grid::FlexGrid* fa, const std::vector<std::pair<QString, double>>& lines) {
    fa->setRows(int(lines.size()) + 2);
    int r = 0;
    for (const auto& [code, quantity] : lines) {
      ++r;
      fa->setTextMatrix(r, 0, QString::number(r));
      fa->setTextMatrix(r, stocknote::kCode, code);
      fa->setTextMatrix(r, stocknote::kName, code + QStringLiteral("名"));
      fa->setTextMatrix(r, stocknote::kStock, QStringLiteral("100"));
      fa->setTextMatrix(r, stocknote::kQuantity, QString::number(quantity));
      fa->setTextMatrix(r, stocknote::kUnit, QStringLiteral("個"));
    }
    for (int c = 0; c < fa->Cols(); ++c) fa->setTextMatrix(r + 1, c, QString());
  }
  std::string stockOfAB() const {
    return QStringLiteral("A=%1 B=%2").arg(stock(QStringLiteral("A"))).arg(stock(QStringLiteral("B"))).toStdString();
  }

  std::unique_ptr<QWidget> window_;
  int offered_ = 0;  // products offered for creation
};

}  // namespace ganu::production::notes::test
