#pragma once
// The schema upgrades of the settings window's "預設" page: each button brings the tables it names to the layout
// the program delivers (its template databases beside the executable), so a database of an earlier layout gains
// the columns and tables it lacks and a database already upgraded passes untouched. A button runs in one run
// over its files: it changes all of them or none, and a failure names the step that failed.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/errors/NumberedError.h"

namespace ganu::admin::settings {

struct UpgradeButton {
  QString name;     // Command11 ...
  QString caption;  // "報價單明細增加其他欄位" ...
};
// The ten buttons in the order they stand on the page.
const std::vector<UpgradeButton>& upgradeButtons();

// A step that failed: the step (such as "員工 增加欄位 健保日期") and the database's error.
class UpgradeError : public platform::NumberedError {
 public:
  UpgradeError(const QString& step, int number, const QString& description);
  const QString& step() const { return step_; }
  // The step, "失敗：", the error number, a blank and the description.
  QString messageText() const;

 private:
  QString step_;
};

// Runs one button's steps against the session's open files, taking the tables' layouts from the template
// databases under `deliveredFolder` (DBS/A0001 and the scratch template), as the opening does. Returns the steps
// that changed something (empty for a database already upgraded). Throws UpgradeError; nothing of the button
// stays then. A template the folder lacks fails the first step that needs it (error 53, naming the file): where
// the opening leaves a file without its template as it is, a button is asked to bring its tables up and cannot
// say it did.
QStringList runSchemaUpgrade(const QString& button, const QString& deliveredFolder);

// The settings keys of the saved product and company search lists, which Command22 offers to delete.
QStringList savedSearchKeys();
void deleteSavedSearchKeys();

}  // namespace ganu::admin::settings
