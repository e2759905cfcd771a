#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ganu/core/DocTables.h"
#include "ganu/core/VoucherPosting.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/DataFolderFixture.h"
#include "tests/support/Workstations.h"

namespace ganu::test {

// The company's files open and 王小明 (record P00001, login id "wang", every right) signed in on PC-ONE, as the
// login leaves the session; helpers for a second computer, rights and the usage log.
class RecordTest : public DataFolderTest {
 protected:
  RecordTest();
  // Destroys the windows the test left open and releases the connections.
  ~RecordTest() override;

  // Signs a stored user in on a session: login id, display name, stored hash, logging flag.
  void signIn(Session& s, const QString& userId);
  // A second computer over the same data folder with the same user signed in.
  Workstation& secondComputer();
  // A second computer in a process of its own, which makes its writes (`writes`, over its own session and
  // connections) when the test calls run() on the result. The files are closed while the process starts and open
  // again when this returns; not for a test that uses secondComputer() too.
  std::unique_ptr<ChildStep> anotherProcess(std::function<void(Session& other)> writes);
  // The rights string of one user and function item.
  void setRights(const QString& recordNo, int item, const QString& rights);
  // "使用功能/使用項目" of every usage-log row, oldest first.
  QStringList logRows() const;
  // The computers holding the lock of a function and record number.
  QStringList lockHolders(int functionItem, const QString& recordNo) const;

 private:
  std::unique_ptr<Workstation> second_;
};

// The files a save writes, with the tables it writes in each, for the write counters.
struct WrittenFile {
  ConnectionMember member;
  QStringList tables;
};

// RecordTest with delivery notes: products with stock and bills of materials, automatic document numbers of the
// day, and triggers that make any chosen write of a save fail with a real SQLite error.
class DocumentTest : public RecordTest {
 protected:
  DocumentTest();

  void addProduct(const QString& code, double stock);
  // Replaces the bill of materials of `parent` by (component, quantity) pairs.
  void setBill(const QString& parent, const std::vector<std::pair<QString, double>>& components);
  double stock(const QString& code) const;
  // Every product's stock as "code=stock" texts in code order.
  QString allStock() const;
  // The rows a query of `file` gives, their values joined by blanks and the rows by "|".
  std::string rows(ConnectionMember file, const char* sql) const;
  // The delivery notes with their lines, component rows and vouchers, as text.
  QString deliveryNotes() const;
  // A voucher line set of one debit and one credit line of `amount`: 應收帳款 against 銷貨收入.
  static PostingLines voucherLines(double amount);

  // Triggers in the test's copy of the files: every row a save inserts, updates or deletes in the listed tables
  // counts as one write of its file; the write whose count reaches the file's limit fails ("注入的寫入失敗").
  void installWriteCounters(const std::vector<WrittenFile>& files);
  void failAt(ConnectionMember member, int n);
  // Runs `attempt` (a save or a delete; true when it went through) with the first write of `member` failing, then
  // the second, and so on until it goes through: each refused attempt must leave `state` as it was before and show
  // the error box titled `failureTitle`. Returns the number of the write that no longer failed (the writes the
  // command makes + 1).
  int failEachWriteInTurn(ConnectionMember member, const std::function<bool()>& attempt,
                          const std::function<std::string()>& state, const QString& failureTitle = QStringLiteral("系統錯誤"));
  int writesCounted(ConnectionMember member) const;
  // Copies of the files, to start again from the same state (the connections are reopened).
  void backup(const std::vector<WrittenFile>& files);
  void restore(const std::vector<WrittenFile>& files);
};

// The delivery-note files a save with stock and a voucher writes.
const std::vector<WrittenFile>& deliveryFiles();

}  // namespace ganu::test
