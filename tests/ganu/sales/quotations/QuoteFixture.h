#pragma once
// A quotation window over the sales-document files with three process items, and helpers that store a quotation
// and put lines with their notes and extra cells into the grid.
#include <QLineEdit>
#include <QTest>

#include "ganu/core/BomExplosion.h"
#include "ganu/core/Session.h"
#include "ganu/sales/quotations/frmDQuote.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "tests/support/SalesDocumentFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::sales::quotations::quotetest {

namespace keys = records::keys;

// A line with its extra column 其他 (grid column 10); the note is "備" + the code.
struct Line : ganu::test::SalesLine {
  Line(QString code, double quantity = 1, double price = 10, QString extra = {})
      : SalesLine{std::move(code), quantity, price}, extra(std::move(extra)) {}
  QString extra;
};

// The composition window that 產品組成分析 opens, noting the products it is asked to show; the button is usable only
// while one is registered.
struct RecordingComposition : CompositionWindow {
  void show(int, const QString& code, const QString&) override { shown << code; }
  QStringList shown;
};

class QuoteTest : public ganu::test::SalesDocumentTest<frmDQuote> {
 protected:
  QuoteTest() {
    session.gConnProd->execute(QStringLiteral("INSERT INTO 加工項目 (編號, 名稱) VALUES ('02', '車床'), ('01', '切割'), "
                                              "('03', '烤漆')"));
  }

  static void setTrade(const char* key, const char* value) {
    platform::SaveSetting(QStringLiteral("Trade"), QString::fromUtf8(key), QString::fromUtf8(value));
  }

  // A stored quotation of C1 with lines of the given codes and quantities, each line's 其他 "舊".
  void storeQuote(const QString& number, const std::vector<std::pair<QString, double>>& lines) {
    session.gConnSubTrade->execute(
        QStringLiteral("INSERT INTO 報價單 (編號, 廠商編號, 廠商名稱, 製單員, 日期, 匯率, 幣別, 稅金種類, 有效期限, Nu) "
                       "VALUES (?, 'C1', '甲公司', '王小明', 20240110, '1', 'NT$', 2, '15天', 0)"),
        {number});
    for (size_t i = 0; i < lines.size(); ++i)
      session.gConnSubTrade->execute(
          QStringLiteral("INSERT INTO 報價單明細 (編號, 品號, 品名, 庫存, 數量, 單位, 單價, 小計, 項次, 其他) "
                         "VALUES (?, ?, ?, 100, ?, '個', 10, ?, ?, '舊')"),
          {number, lines[i].first, QString(lines[i].first + QStringLiteral("名")), lines[i].second,
           10 * lines[i].second, int(i) + 1});
  }

  // The lines with their notes and extra cells.
  static void putLines(frmDQuote* w, const std::vector<Line>& lines) {
    putSalesLines(w, std::vector<ganu::test::SalesLine>(lines.begin(), lines.end()));
    for (int i = 0; i < int(lines.size()); ++i) {
      w->fa->setTextMatrix(i + 1, 9, QStringLiteral("備") + lines[size_t(i)].code);
      w->fa->setTextMatrix(i + 1, 10, lines[size_t(i)].extra);
    }
  }
  frmDQuote* newQuote(const std::vector<Line>& lines) {
    frmDQuote* w = newSalesDocument({});
    putLines(w, lines);
    return w;
  }
};

}  // namespace ganu::sales::quotations::quotetest
