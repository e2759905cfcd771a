#include "ganu/core/SaveRun.h"

#include <algorithm>

#include "ganu/core/Databases.h"
#include "ganu/core/PickBuffer.h"
#include "ganu/core/SystemParameters.h"

namespace ganu {

namespace {

// The alias of an attached file: its name without the extension ("Ganu", "GanuAc").
QString aliasOf(ConnectionMember member) {
  for (const DatabaseFile& file : databaseFiles()) {
    if (file.connection != member) continue;
    QString name = file.fileName;
    return name.left(name.lastIndexOf(QLatin1Char('.')));
  }
  throw RuntimeError(5, QStringLiteral("程序呼叫或引數不正確"));
}

}  // namespace

void addFile(std::vector<ConnectionMember>& files, ConnectionMember file) {
  if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
}

SaveRun::SaveRun(ConnectionMember home, const std::vector<ConnectionMember>& others) {
  db::Connection& connection = openConnection(home);
  files_.push_back({home, QStringLiteral("main")});
  std::vector<db::SaveTransaction::Attachment> attachments;
  for (ConnectionMember member : others) {
    if (holds(member)) continue;
    const QString alias = aliasOf(member);
    files_.push_back({member, alias});
    attachments.push_back({alias, openConnection(member).path()});
  }
  tx_ = std::make_unique<db::SaveTransaction>(connection, attachments);
}

SaveRun::~SaveRun() = default;

bool SaveRun::holds(ConnectionMember file) const {
  return std::any_of(files_.begin(), files_.end(), [&](const File& f) { return f.member == file; });
}

QString SaveRun::table(ConnectionMember file, const QString& name) const {
  for (const File& f : files_)
    if (f.member == file) return db::quoteId(f.alias) + QLatin1Char('.') + db::quoteId(name);
  throw RuntimeError(5, QStringLiteral("程序呼叫或引數不正確：") + name);
}

bool runShowingErrors(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const db::Error& e) {
    showDbError(e);
  } catch (const RuntimeError& e) {
    showDbError(db::Error(e.number(), e.description()));
  } catch (const ConversionError& e) {
    showDbError(db::Error(e.number(), e.description()));
  }
  return false;
}

}  // namespace ganu
