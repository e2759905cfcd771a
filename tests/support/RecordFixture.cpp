#include "tests/support/RecordFixture.h"

#include <QApplication>
#include <QWidget>

#include "ganu/core/Databases.h"

namespace ganu::test {

RecordTest::RecordTest() {
  addUser(QStringLiteral("P00001"), QStringLiteral("wang"), QStringLiteral("王小明"), QStringLiteral("pw"));
  openDatabases();
  signIn(session, QStringLiteral("wang"));
}

RecordTest::~RecordTest() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->parentWidget()) delete w;
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ResetConnections();
}

void RecordTest::signIn(Session& s, const QString& userId) {
  const db::Recordset user = session.gConnCompany->query(
      QStringLiteral("SELECT 使用者編號, 使用者名稱, 密碼, 紀錄追蹤 FROM 密碼表 WHERE 使用者編號 = ?"), {userId});
  ASSERT_EQ(user.rowCount(), 1);
  s.gUserId = user.value(0, 0).toString();
  s.gUserName = user.value(0, 1).toString();
  s.gUserPwdHash = user.value(0, 2).toString();
  s.gTrackUse = user.value(0, 3).toInt() != 0;
}

Workstation& RecordTest::secondComputer() {
  if (!second_) {
    second_ = std::make_unique<Workstation>(session, QStringLiteral("PC-TWO"));
    EXPECT_TRUE(second_->open());
    signIn(second_->session, QStringLiteral("wang"));
  }
  return *second_;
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

}  // namespace ganu::test
