#pragma once
#include <QString>
#include <functional>

#include "tests/support/RecordFixture.h"

namespace ganu::test {

// The company's files open with the signed-in user of RecordTest, the document tables the partner windows touch
// present in the trade files (those the schema does not hold yet made with the columns read here), and helpers
// over partners and their documents.
class PartnerTest : public RecordTest {
 protected:
  PartnerTest();

  void master(const QString& sql, const db::Params& params = {});
  // The columns (comma-separated) of a partner row, joined by "|"; "" when there is no row.
  QString row(const QString& table, const QString& code, const QString& columns) const;
  void addPartner(const QString& table, const QString& code, const QString& name);
  // A document header of a trade file with one line.
  void addDocument(ConnectionMember file, const QString& table, const QString& number, const QString& partner,
                   const QString& name, qint32 date = 20240110, double quantity = 1, double price = 0,
                   double amount = 0, const QString& product = QStringLiteral("P1"),
                   const QString& productName = QStringLiteral("產品一"));
  // 出貨單 D1, D2 (C001 舊名), D3 (C002 舊名), D4 (C001 別名); 訂貨單 O1 (C001 舊名), O2 (C002 舊名).
  void addDocuments();
  // "出貨單:D1=name,...|訂貨單:O1=name,..."
  QString documentNames() const;
  // Runs a print with the print options confirmed in `mode` (or cancelled for -1) and the PDF entry as the
  // printer; the text of the written PDF without blanks, "" when no file was written.
  QString printToPdf(int mode, const std::function<void()>& print);

 private:
  int prints_ = 0;
};

}  // namespace ganu::test
