#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "ganu/core/Session.h"
#include "tests/support/RecordFixture.h"

namespace ganu::analysis::test {

struct Line {
  QString code;
  double quantity = 0;
  double price = 0;
  QString name = {};
};

// The company's files with documents of every kind the analyses read: a helper writes a header and its lines in
// one statement each, with the amounts the lines give (合計 their sum, 總計 with 5 % tax).
class AnalysisTest : public ganu::test::RecordTest {
 protected:
  AnalysisTest();

  struct Doc {
    QString table;   // 出貨單, 進貨單, 銷退單, 進退單, 領料單, 入庫單, 委出單, 委入單
    QString number;
    qint32 date = 20231210;
    QString party = {};
    QString name = {};
    std::vector<Line> lines = {};
    QVariant salesperson = QString();
    bool moved = true;  // 狀況 (帶料 on 委出單)
    int Ts = 0;
  };
  void add(const Doc& doc);
  void product(const QString& code, const QString& name, double cost, double stock = 0,
               const QString& category = QStringLiteral("成品"));
  void customer(const QString& code, const QString& name, const QString& shortName);
  QStringList column(const std::vector<QStringList>& rows, int col) const;
  // The rows as "cell|cell|..." from column 1 on.
  static QStringList joined(const std::vector<QStringList>& rows, int from = 1);
};

}  // namespace ganu::analysis::test
