#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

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
  // The rights string of one user and function item.
  void setRights(const QString& recordNo, int item, const QString& rights);
  // "使用功能/使用項目" of every usage-log row, oldest first.
  QStringList logRows() const;
  // The computers holding the lock of a function and record number.
  QStringList lockHolders(int functionItem, const QString& recordNo) const;

 private:
  std::unique_ptr<Workstation> second_;
};

}  // namespace ganu::test
