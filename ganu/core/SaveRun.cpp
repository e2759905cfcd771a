#include "ganu/core/SaveRun.h"

#include <algorithm>

#include "ganu/core/Databases.h"
#include "ganu/core/RuntimeError.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu {

namespace {

const DatabaseFile& fileOf(ConnectionMember member) {
  for (const DatabaseFile& file : databaseFiles())
    if (file.connection == member) return file;
  throw RuntimeError(5, QStringLiteral("程序呼叫或引數不正確"));
}

// The alias of an attached file: its name without the extension ("Ganu", "GanuAc").
QString aliasOf(ConnectionMember member) {
  const QString& name = fileOf(member).fileName;
  return name.left(name.lastIndexOf(QLatin1Char('.')));
}

}  // namespace

void addFile(std::vector<ConnectionMember>& files, ConnectionMember file) {
  if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
}

SaveRun::SaveRun(ConnectionMember home, const std::vector<ConnectionMember>& others,
                 const std::vector<OtherFile>& otherFiles)
    : session_(&session()) {
  if (session_->openSaveRun) {
    join(*session_->openSaveRun, home, others);
    if (missingFile_.isEmpty() && !otherFiles.empty()) missingFile_ = otherFiles.front().alias;
    return;
  }
  connection_ = &openConnection(home);
  files_.push_back({home, QStringLiteral("main")});
  for (ConnectionMember member : others) {
    if (holds(member)) continue;
    const QString alias = aliasOf(member);
    files_.push_back({member, alias});
    attachments_.push_back({alias, openConnection(member).path(), isDurable(fileOf(member))});
  }
  for (const OtherFile& file : otherFiles) {
    otherAliases_ << file.alias;
    attachments_.push_back({file.alias, file.path, true});
  }
  session_->openSaveRun = this;
}

void SaveRun::join(SaveRun& outer, ConnectionMember home, const std::vector<ConnectionMember>& others) {
  files_ = outer.files_;
  connection_ = &outer.connection();  // the transaction made on it joins the open run
  std::vector<ConnectionMember> needed{home};
  for (ConnectionMember member : others) addFile(needed, member);
  for (ConnectionMember member : needed) {
    if (outer.holds(member)) continue;
    // A file cannot be attached inside a run: the outermost run must list it. Raised once the transaction has
    // joined the open run (requireFiles), so that the failure fails that run too.
    missingFile_ = aliasOf(member);
    return;
  }
}

void SaveRun::requireFiles() const {
  if (!missingFile_.isEmpty())
    throw RuntimeError(5, QStringLiteral("程序呼叫或引數不正確：儲存進行中，無法再加入資料庫 ") + missingFile_);
}

SaveRun::~SaveRun() {
  if (session_->openSaveRun == this) session_->openSaveRun = nullptr;
}

bool SaveRun::holds(ConnectionMember file) const {
  return std::any_of(files_.begin(), files_.end(), [&](const File& f) { return f.member == file; });
}

const SaveRun::File& SaveRun::fileIn(ConnectionMember file, const QString& what) const {
  for (const File& f : files_)
    if (f.member == file) return f;
  throw RuntimeError(5, QStringLiteral("程序呼叫或引數不正確：") + what);
}

QString SaveRun::table(ConnectionMember file, const QString& name) const {
  return db::quoteId(fileIn(file, name).alias) + QLatin1Char('.') + db::quoteId(name);
}

QString SaveRun::schema(ConnectionMember file) const { return fileIn(file, aliasOf(file)).alias; }

QString SaveRun::table(const OtherFile& file, const QString& name) const {
  if (!otherAliases_.contains(file.alias)) throw RuntimeError(5, QStringLiteral("程序呼叫或引數不正確：") + name);
  return db::quoteId(file.alias) + QLatin1Char('.') + db::quoteId(name);
}

bool runShowingErrors(const std::function<void()>& work) {
  // Inside a run the failure belongs to the run's owner: it fails the run, which is rolled back before any box
  // is shown, and the owner reports it once.
  if (session().openSaveRun) {
    work();
    return true;
  }
  try {
    work();
    return true;
  } catch (const platform::NumberedError& e) {
    platform::showError(e);
  }
  return false;
}

bool runShowingErrors(const QWidget& window, const std::function<void()>& read) {
  if (!platform::inOpeningRead(window)) return runShowingErrors(read);
  return platform::readSayingFailures(window, read, [](const std::exception& e) {
    // As runShowingErrors, a failure without a number is none of the window's to say: it goes on (to the opening).
    if (!dynamic_cast<const platform::NumberedError*>(&e)) throw;
    platform::showError(e);
  });
}

}  // namespace ganu
