#pragma once
#include <QStringList>
#include <memory>

#include "ganu/shell/ShellHooks.h"
#include "tests/support/DataFolderFixture.h"

namespace ganu::shell::test {

// A prepared data folder with the shell's hooks replaced by recording ones (ending the program, display modes,
// started programs and opened documents are only noted), the shell's windows installed, and helpers that store
// users and companies. Every window the test leaves open is destroyed afterwards.
class ShellTest : public ganu::test::DataFolderTest {
 protected:
  ShellTest();
  ~ShellTest() override;

  // Stores a user in the data folder's 密碼表 (hash of `password`), company rule `rule` + `custom`, with every
  // right of every function item (headings "0000000").
  void addUser(const QString& recordNo, const QString& userId, const QString& userName, const QString& password,
               const QString& rule = QStringLiteral("0"), const QVariant& custom = {});
  // Adds a company row (and its own folder of per-company databases).
  void addCompany(const QString& code, const QString& name);
  // Runs one statement on the data folder's company-and-user database.
  void onCompanyDb(const QString& sql, const db::Params& params = {});
  // The texts of the boxes shown so far.
  QStringList shownTexts() const;

  int ended = 0;
  std::vector<QSize> displayModes;
  QStringList started;
  QStringList openedDocuments;
  bool startSucceeds = true;

 private:
  std::unique_ptr<ShellHooksScope> hooks_;
};

}  // namespace ganu::shell::test
