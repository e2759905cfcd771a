#pragma once
// Products, bills of materials, variants and delivery notes over a prepared data folder, for the explosion,
// shortage, posting and voucher tests.
#include <QString>
#include <map>
#include <vector>

#include "ganu/core/BomExplosion.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/LineSource.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/ShortageAnalysis.h"
#include "ganu/core/StockPosting.h"
#include "tests/support/DataFolderFixture.h"

namespace ganu::test {

// The delivery note's header table, the document most posting tests post.
const QString kDelivery = QStringLiteral("出貨單");

struct BillLine {
  const char* component;
  double quantity;
  double price = 0;
};

// Answers the shortage dialog's questions from a queue and records how it was opened.
class ScriptedShortageDialog : public ShortageDialog {
 public:
  void setKind(const QString& kindLetter) override { kind = kindLetter; }
  void setStockModeText(const QString& text) override { caption = text; }
  int showModal(int ks, int rows) override {
    shown.push_back({ks, rows});
    const int answer = answers.empty() ? 0 : answers.front();
    if (!answers.empty()) answers.erase(answers.begin());
    return answer;
  }
  struct Opening {
    int ksMode;
    int rowCount;
  };
  QString kind, caption;
  std::vector<Opening> shown;
  std::vector<int> answers;
};

class StockTest : public DataFolderTest {
 protected:
  StockTest() {
    openDatabases();
    session.gPrtLevel = 3;
    session.gSpecMark = QStringLiteral("《");
    session.gTradStSpe = 0;
    session.gUserName = QStringLiteral("王小明");
  }

  void addProduct(const QString& code, double stock, const QString& productClass = QStringLiteral("零件"),
                  double processingCost = 0) {
    session.gConnMaster->execute(
        QStringLiteral("INSERT INTO 產品 (編號, 名稱, 庫存, 類別, 加工成本) VALUES (?, ?, ?, ?, ?)"),
        {code, QString(code + QStringLiteral("名")), stock, productClass, processingCost});
  }
  // Replaces the bill of materials of `parent`.
  void setBill(const QString& parent, const std::vector<BillLine>& lines) {
    session.gConnMaster->execute(QStringLiteral("DELETE FROM 產品組成件 WHERE 編號 = ?"), {parent});
    int item = 0;
    for (const BillLine& l : lines)
      session.gConnMaster->execute(
          QStringLiteral("INSERT INTO 產品組成件 (編號, 組件號, 組件名, 組成量, 價格, 項次) VALUES (?, ?, ?, ?, ?, ?)"),
          {parent, QString::fromUtf8(l.component), QString(QString::fromUtf8(l.component) + QStringLiteral("名")),
           l.quantity, l.price, ++item});
  }
  void addVariant(const QString& code, const QString& spec, double stock) {
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 產品規格 (編號, 規格, 庫存, 項次) VALUES (?, ?, ?, 1)"),
                                 {code, spec, stock});
  }

  double stock(const QString& code) {
    return NzNum(session.gConnMaster->scalar(QStringLiteral("SELECT 庫存 FROM 產品 WHERE 編號 = ?"), {code}));
  }
  double variantStock(const QString& code, const QString& spec) {
    return NzNum(session.gConnMaster->scalar(QStringLiteral("SELECT 庫存 FROM 產品規格 WHERE 編號 = ? AND 規格 = ?"),
                                             {code, spec}));
  }
  // Every product's and variant's stock, to compare before and after.
  std::map<QString, double> allStock() {
    std::map<QString, double> result;
    const db::Recordset products = session.gConnMaster->query(QStringLiteral("SELECT 編號, 庫存 FROM 產品"));
    for (const auto& r : products.rows()) result[r[0].toString()] = NzNum(r[1]);
    const db::Recordset variants = session.gConnMaster->query(QStringLiteral("SELECT 編號, 規格, 庫存 FROM 產品規格"));
    for (const auto& r : variants.rows()) result[r[0].toString() + QStringLiteral("《") + r[1].toString()] = NzNum(r[2]);
    return result;
  }

  // The component rows of a document as "階層 品號 數量" texts in 項次 order, checking that 項次 runs 1, 2, 3 ...
  QStringList components(const QString& docTable, const QString& number) {
    QStringList rows;
    db::Connection& db = docTableDb(docTable);
    int expected = 0;
    const db::Recordset stored = db.query(QStringLiteral("SELECT 階層, 品號, 數量, 項次 FROM ") +
                                              db::quoteId(docTable + QStringLiteral("明細組件")) +
                                              QStringLiteral(" WHERE 編號 = ? ORDER BY 項次"),
                                          {number});
    for (const auto& r : stored.rows()) {
      EXPECT_EQ(r[3].toInt(), ++expected);
      rows << r[0].toString() + QLatin1Char(' ') + r[1].toString() + QLatin1Char(' ') + NzStr(r[2]);
    }
    return rows;
  }

  // ---- Helpers the forked poster of the failure tests uses too ----
 public:
  static DocLine line(const QString& code, double quantity, const QString& name = {}, const QString& unit = {}) {
    DocLine l;
    l.code = code;
    l.name = name.isEmpty() ? code + QStringLiteral("名") : name;
    l.quantity = quantity;
    l.unit = unit;
    return l;
  }

  // Writes a trade document's header and lines in the run, replacing an earlier version of it.
  static void writeDocument(SaveRun& run, const QString& table, const QString& number, int Ts, bool moves,
                            const PlainLines& lines) {
    const ConnectionMember file = docTableConnection(table);
    const QString detail = run.table(file, table + QStringLiteral("明細"));
    run.execute(QStringLiteral("DELETE FROM ") + detail + QStringLiteral(" WHERE 編號 = ?"), {number});
    run.execute(QStringLiteral("INSERT OR REPLACE INTO ") + run.table(file, table) +
                    QStringLiteral(" (編號, 狀況, Ts) VALUES (?, ?, ?)"),
                {number, moves ? 1 : 0, Ts});
    int item = 0;
    for (const DocLine& l : lines.lines)
      run.execute(QStringLiteral("INSERT INTO ") + detail +
                      QStringLiteral(" (編號, 品號, 品名, 數量, 單位, 項次) VALUES (?, ?, ?, ?, ?, ?)"),
                  {number, l.code, l.name, l.quantity, l.unit, ++item});
  }

  // ---- Saving and deleting documents as their windows do ----
 protected:
  // The save of a stock-moving document as a window makes it: the analysis (no questions), then the document,
  // the give-back of an edit, the new posting and an optional voucher in one run.
  bool saveDocument(const QString& table, const QString& number, Sign own, int Ts, const PlainLines& lines,
                    const StockPlan& giveBack = {}, std::optional<VoucherPlan> voucher = {}) {
    AnalyzeStockShortage(lines, 0, Ts, 1, own == Sign::Minus ? QStringLiteral("出") : QStringLiteral("進"), &giveBack);
    Posting p;
    p.documentTable = table;
    p.writeDocument = [&](SaveRun& run) { writeDocument(run, table, number, Ts, true, lines); };
    p.stock = giveBack;
    p.stock.append(PostDocStockFromAnalysis(lines, own, table, Ts, number));
    p.voucher = std::move(voucher);
    return CommitPosting(p);
  }

  // The delete of a stored document: its reversal, its header, lines and component rows in one run.
  bool deleteDocument(const QString& table, const QString& number, Sign own, int Ts, const PlainLines& lines) {
    Posting p;
    p.documentTable = table;
    p.stock = PostGridStock(lines, opposite(own), table, Ts, number);
    p.stock.replaceComponents(table, number, {});
    p.writeDocument = [&](SaveRun& run) {
      const ConnectionMember file = docTableConnection(table);
      run.execute(QStringLiteral("DELETE FROM ") + run.table(file, table + QStringLiteral("明細")) +
                      QStringLiteral(" WHERE 編號 = ?"),
                  {number});
      run.execute(QStringLiteral("DELETE FROM ") + run.table(file, table) + QStringLiteral(" WHERE 編號 = ?"), {number});
    };
    return CommitPosting(p);
  }
};

}  // namespace ganu::test
