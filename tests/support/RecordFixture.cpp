/*
 * Sets up signed-in sessions over test databases and the tools to check document writes against
 * them. RecordTest opens the files, signs the user in and can add a second workstation, in this
 * process or a forked one. DocumentTest adds formats, products and text snapshots of what is
 * stored. Its write counters are triggers inside the database files: installWriteCounters creates
 * them, failAt arms one, and failEachWriteInTurn moves the failure along write by write while
 * comparing snapshots.
 */
#include "tests/support/RecordFixture.h"

#include <QApplication>
#include <QPointer>
#include <QFile>
#include <QPointer>
#include <QWidget>

#include "ganu/core/Databases.h"
#include "ganu/core/InputFilters.h"
#include "tests/support/RowTexts.h"

namespace ganu::test {

// The order matters: signIn reads the user's row through the company connection, so the user must
// exist and the databases be open by then.
RecordTest::RecordTest() {
  addUser(QStringLiteral("P00001"), QStringLiteral("wang"), QStringLiteral("王小明"), QStringLiteral("pw"));
  openDatabases();
  signIn(session, QStringLiteral("wang"));
}

RecordTest::~RecordTest() {
  // The list is taken first and followed through guarded pointers: deleting a window deletes the top-level
  // widgets it owns (a combo box's drop-down list), which must not be visited afterwards.
  QList<QPointer<QWidget>> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) windows << w;
  for (const QPointer<QWidget>& w : windows)
    if (w && !w->parentWidget()) delete w.data();
  // Objects waiting on deleteLater go now, while the connections they may still use are open.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ResetConnections();
}

// The row is read through the fixture's own session, but the result goes into `s`, so this also
// signs in a second workstation. When the user is not found the test fails and `s` keeps its old
// values.
void RecordTest::signIn(Session& s, const QString& userId) {
  const db::Recordset user = session.gConnCompany->query(
      QStringLiteral("SELECT 使用者編號, 使用者名稱, 密碼, 紀錄追蹤 FROM 密碼表 WHERE 使用者編號 = ?"), {userId});
  ASSERT_EQ(user.rowCount(), 1);
  s.gUserId = user.value(0, 0).toString();
  s.gUserName = user.value(0, 1).toString();
  s.gUserPwdHash = user.value(0, 2).toString();
  s.gTrackUse = user.value(0, 3).toInt() != 0;
}

// Created on first use and kept, so later calls in a test return the same workstation with its
// state.
Workstation& RecordTest::secondComputer() {
  if (!second_) {
    second_ = std::make_unique<Workstation>(session, QStringLiteral("PC-TWO"));
    EXPECT_TRUE(second_->open());
    signIn(second_->session, QStringLiteral("wang"));
  }
  return *second_;
}

std::unique_ptr<ChildStep> RecordTest::anotherProcess(std::function<void(Session& other)> writes) {
  ResetConnections();  // a forked process must not inherit open files
  auto child = std::make_unique<ChildStep>([this, writes] {
    Workstation other(session, QStringLiteral("PC-TWO"));
    if (!other.open()) throw 1;
    other.run([&] { writes(other.session); });
  });
  // The parent gets fresh connections here, so a connection reference taken before the call must
  // not be used after it.
  openDatabases();
  return child;
}

void RecordTest::setRights(const QString& recordNo, int item, const QString& rights) {
  session.gConnCompany->execute(QStringLiteral("UPDATE 密碼表明細 SET 權限 = ? WHERE 編號 = ? AND 項次 = ?"),
                                {rights, recordNo, item});
}

QStringList RecordTest::logRows() const {
  QStringList rows;
  const db::Recordset log =
      session.gConnLog->query(QStringLiteral("SELECT 使用功能, 使用項目 FROM ALRec ORDER BY rowid"));
  for (int r = 0; r < log.rowCount(); ++r)
    rows << log.value(r, 0).toString() + QLatin1Char('/') + log.value(r, 1).toString();
  return rows;
}

QStringList RecordTest::lockHolders(int functionItem, const QString& recordNo) const {
  QStringList holders;
  const db::Recordset rows = session.gConnOther->query(
      QStringLiteral("SELECT FCmp FROM LgFun WHERE FunNu = ? AND SNum = ?"), {functionItem, recordNo});
  for (int r = 0; r < rows.rowCount(); ++r) holders << rows.value(r, 0).toString();
  return holders;
}

const std::vector<WrittenFile>& deliveryFiles() {
  static const std::vector<WrittenFile> files = {
      {&Session::gConnTrade, {"出貨單", "出貨單明細", "出貨單明細組件"}},
      {&Session::gConnMaster, {"產品", "產品規格"}},
      {&Session::gConnAcct, {"傳票", "傳票明細"}},
  };
  return files;
}

DocumentTest::DocumentTest() {
  session.gPrtLevel = 3;
  session.gSpecMark = QStringLiteral("《");
  session.gTradStSpe = 0;
  session.gAutoCm = 0;
  session.gDocNoPrefix = QStringLiteral("1130115");
  session.gDocNoDigits = QStringLiteral("3");
  session.gQtyFmt = QStringLiteral("#,##0.00");
  session.gPriceFmt = QStringLiteral("#,##0.00");
  session.gAmtFmt = QStringLiteral("#,##0");
  session.gConnAcct->execute(QStringLiteral("INSERT INTO 科目清單 (科目編號, 科目名稱) VALUES ('1123', '應收帳款')"));
}

void DocumentTest::addProduct(const QString& code, double stock) {
  session.gConnMaster->execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱, 庫存, 類別) VALUES (?, ?, ?, '零件')"),
                               {code, QString(code + QStringLiteral("名")), stock});
}

// Replaces the whole bill: the old components are deleted and the new ones numbered from 1 in the
// order given. An empty list leaves the product without components.
void DocumentTest::setBill(const QString& parent, const std::vector<std::pair<QString, double>>& components) {
  session.gConnMaster->execute(QStringLiteral("DELETE FROM 產品組成件 WHERE 編號 = ?"), {parent});
  int item = 0;
  for (const auto& [component, quantity] : components)
    session.gConnMaster->execute(
        QStringLiteral("INSERT INTO 產品組成件 (編號, 組件號, 組件名, 組成量, 價格, 項次) VALUES (?, ?, ?, ?, 0, ?)"),
        {parent, component, QString(component + QStringLiteral("名")), quantity, ++item});
}

double DocumentTest::stock(const QString& code) const {
  return NzNum(session.gConnMaster->scalar(QStringLiteral("SELECT 庫存 FROM 產品 WHERE 編號 = ?"), {code}));
}

namespace {

QString dump(db::Connection& c, const QString& sql) { return rowTexts(c, sql).join(QLatin1Char('\n')); }

}  // namespace

std::string DocumentTest::rows(ConnectionMember file, const char* sql) const {
  return rowTexts(openConnection(file), QString::fromUtf8(sql), {}, QLatin1Char(' '))
      .join(QLatin1Char('|'))
      .toStdString();
}

QString DocumentTest::allStock() const {
  QStringList out;
  const db::Recordset rows = session.gConnMaster->query(QStringLiteral("SELECT 編號, 庫存 FROM 產品 ORDER BY 編號"));
  for (const auto& row : rows.rows()) out << NzStr(row[0]) + QLatin1Char('=') + NzStr(row[1]);
  return out.join(QLatin1Char('\n'));
}

// Joins notes, lines, components, vouchers and voucher lines into one text. Each query has a fixed
// order, so snapshots taken before and after a refused write can be compared as strings.
QString DocumentTest::deliveryNotes() const {
  return dump(*session.gConnTrade, QStringLiteral("SELECT 編號, 廠商名稱, 狀況, Ts, 合計 FROM 出貨單 ORDER BY 編號")) +
         QStringLiteral("\n--\n") +
         dump(*session.gConnTrade,
              QStringLiteral("SELECT 編號, 項次, 品號, 數量 FROM 出貨單明細 ORDER BY 編號, 項次")) +
         QStringLiteral("\n--\n") +
         dump(*session.gConnTrade,
              QStringLiteral("SELECT 編號, 階層, 品號, 數量, 項次 FROM 出貨單明細組件 ORDER BY 編號, 項次")) +
         QStringLiteral("\n--\n") +
         dump(*session.gConnAcct, QStringLiteral("SELECT 編號, 傳票來源, 借方合計 FROM 傳票 ORDER BY 編號")) +
         QStringLiteral("\n--\n") +
         dump(*session.gConnAcct, QStringLiteral("SELECT 編號, 項次, 科目名稱, 金額 FROM 傳票明細 ORDER BY 編號, 項次"));
}

PostingLines DocumentTest::voucherLines(double amount) {
  return {PostingLine::byName(true, QStringLiteral("應收帳款"), amount),
          PostingLine::byName(false, QStringLiteral("銷貨收入"), amount)};
}

// SQLite triggers run per row, so an UPDATE touching three rows counts as three writes and one
// matching no row counts as none. The count rises before it is compared, so the initial limit 0
// never matches and writes are only counted. Call it once per file, as the counter table can be
// created only once.
void DocumentTest::installWriteCounters(const std::vector<WrittenFile>& files) {
  for (const WrittenFile& f : files) {
    db::Connection& c = openConnection(f.member);
    c.executeScript(QStringLiteral("CREATE TABLE 注入 (n INTEGER, 上限 INTEGER); INSERT INTO 注入 VALUES (0, 0);"));
    for (const QString& table : f.tables)
      for (const char* op : {"INSERT", "UPDATE", "DELETE"})
        c.executeScript(QStringLiteral("CREATE TRIGGER \"注入_%1_%2\" BEFORE %2 ON \"%1\" BEGIN "
                                       "UPDATE 注入 SET n = n + 1; "
                                       "SELECT RAISE(ABORT, '注入的寫入失敗') WHERE (SELECT n = 上限 FROM 注入); "
                                       "END;")
                            .arg(table, QString::fromUtf8(op)));
  }
}

// Restarts the count, so n = 3 refuses the third row written from now on; n = 0 counts without
// refusing.
void DocumentTest::failAt(ConnectionMember member, int n) {
  openConnection(member).execute(QStringLiteral("UPDATE 注入 SET n = 0, 上限 = ?"), {n});
}

// Returns the number of the first attempt that succeeds, one more than the counted writes it
// makes: with two writes, attempts 1 and 2 are refused and 3 is returned. The limit stays armed
// afterwards, so the next counted write would be refused unless failAt resets it.
int DocumentTest::failEachWriteInTurn(ConnectionMember member, const std::function<bool()>& attempt,
                                      const std::function<std::string()>& state, const QString& failureTitle) {
  const std::string before = state();
  constexpr int kMostWrites = 50;
  for (int n = 1; n <= kMostWrites; ++n) {
    failAt(member, n);
    prompter->clear();
    if (attempt()) return n;
    EXPECT_EQ(state(), before) << "write " << n;
    EXPECT_EQ(prompter->last().title, failureTitle) << "write " << n;
  }
  ADD_FAILURE() << "still refused after " << kMostWrites << " writes";
  return kMostWrites;
}

// ABORT undoes the refused statement together with its count, so a refused write is not included.
int DocumentTest::writesCounted(ConnectionMember member) const {
  return openConnection(member).scalar(QStringLiteral("SELECT n FROM 注入")).toInt();
}

void DocumentTest::backup(const std::vector<WrittenFile>& files) {
  for (const WrittenFile& f : files) {
    const QString path = openConnection(f.member).path();
    // QFile::copy does not overwrite an existing file, so an older backup has to go first.
    QFile::remove(path + QStringLiteral(".bak"));
    ASSERT_TRUE(QFile::copy(path, path + QStringLiteral(".bak")));
  }
}

// Paths are collected while the connections are still open, then the files are swapped with
// everything closed. The backups stay, so one backup serves several restores. References to the
// old connections are no longer valid afterwards.
void DocumentTest::restore(const std::vector<WrittenFile>& files) {
  QStringList paths;
  for (const WrittenFile& f : files) paths << openConnection(f.member).path();
  ResetConnections();
  for (const QString& path : paths) {
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(path + QStringLiteral(".bak"), path));
  }
  openDatabases();
}

}  // namespace ganu::test
