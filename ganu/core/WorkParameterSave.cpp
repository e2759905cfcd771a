#include "ganu/core/WorkParameterSave.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>

#include "ganu/core/DocTables.h"
#include "ganu/core/ErrorText.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/WorkParameters.h"
#include "platform/db/Error.h"
#include "platform/settings/Settings.h"

namespace ganu {

namespace {

// One Reg row of the journal: its value before the save (none for a missing row or Null) and after it.
struct JournalRow {
  QString name;
  std::optional<QString> before;
  QString after;
};

struct Journal {
  QString database;  // the other-tables file the rows belong to
  std::vector<JournalRow> rows;
  std::vector<SettingChange> settings;
};

QString sameFile(const QString& path) {
  const QFileInfo info(path);
  return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

QByteArray journalBytes(const Journal& j) {
  QJsonArray rows;
  for (const JournalRow& r : j.rows)
    rows.append(QJsonObject{{QStringLiteral("name"), r.name},
                            {QStringLiteral("before"), r.before ? QJsonValue(*r.before) : QJsonValue()},
                            {QStringLiteral("after"), r.after}});
  QJsonArray settings;
  for (const SettingChange& s : j.settings)
    settings.append(QJsonObject{{QStringLiteral("section"), s.section},
                                {QStringLiteral("key"), s.key},
                                {QStringLiteral("value"), s.value}});
  return QJsonDocument(QJsonObject{{QStringLiteral("database"), j.database},
                                   {QStringLiteral("rows"), rows},
                                   {QStringLiteral("settings"), settings}})
      .toJson(QJsonDocument::Compact);
}

// The journal read back; none when there is none or it is not one this program wrote (it is written whole or not
// at all, so a torn one never exists).
std::optional<Journal> readJournal(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
  if (!doc.isObject()) return std::nullopt;
  const QJsonObject o = doc.object();
  Journal j;
  j.database = o.value(QStringLiteral("database")).toString();
  for (const QJsonValue& v : o.value(QStringLiteral("rows")).toArray()) {
    const QJsonObject r = v.toObject();
    const QJsonValue before = r.value(QStringLiteral("before"));
    j.rows.push_back({r.value(QStringLiteral("name")).toString(),
                      before.isString() ? std::optional<QString>(before.toString()) : std::nullopt,
                      r.value(QStringLiteral("after")).toString()});
  }
  for (const QJsonValue& v : o.value(QStringLiteral("settings")).toArray()) {
    const QJsonObject s = v.toObject();
    j.settings.push_back({s.value(QStringLiteral("section")).toString(), s.value(QStringLiteral("key")).toString(),
                          s.value(QStringLiteral("value")).toString()});
  }
  return j;
}

void writeJournal(const QString& path, const Journal& j) {
  const QByteArray bytes = journalBytes(j);
  const std::optional<ErrorText> failed =
      writeOwnerOnlyFile(path, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); });
  if (failed) throw db::Error(failed->number, failed->description);
}

platform::SettingsStore::Replaced saveSettings(platform::SettingsStore& store, const std::vector<SettingChange>& settings) {
  return platform::saveSettingsTogether(store, [&] {
    for (const SettingChange& s : settings) store.save(s.section, s.key, s.value);
  });
}

}  // namespace

QString workParameterSaveJournal() { return platform::currentSettings().path() + QStringLiteral(".saving"); }

void saveWorkParametersWithSettings(const std::vector<WorkParameterChange>& rows,
                                    const std::vector<SettingChange>& settings,
                                    const std::function<void(WorkParameterSaveStep)>& reached) {
  const auto step = [&](WorkParameterSaveStep s) {
    if (reached) reached(s);
  };
  platform::SettingsStore& store = platform::currentSettings();
  const QString journalPath = workParameterSaveJournal();
  std::optional<platform::SettingsStore::Replaced> written;
  bool journalWritten = false;
  try {
    // Inside Reg's run, so that the journal names the values the rows held under the run's lock; the settings
    // file is written last before the commit, so that a file that cannot be written rolls the rows back.
    inSaveRun(&Session::gConnOther, {}, [&](SaveRun& run) {
      Journal journal{sameFile(run.connection().path()), {}, settings};
      for (const WorkParameterChange& row : rows) {
        journal.rows.push_back({row.name, readStoredWorkParameter(run.connection(), row.name), row.value});
        writeWorkParameter(run, row.name, row.value);
      }
      step(WorkParameterSaveStep::RowsWritten);
      writeJournal(journalPath, journal);
      journalWritten = true;
      step(WorkParameterSaveStep::JournalWritten);
      written = saveSettings(store, settings);
      step(WorkParameterSaveStep::SettingsWritten);
    });
  } catch (...) {
    // Reg kept nothing: the file gets its settings back. When it cannot, the journal stays, so that the next start
    // makes the two agree again by finishing the save.
    if (written) platform::takeBackSettings(store, *written);
    if (journalWritten) QFile::remove(journalPath);
    throw;
  }
  step(WorkParameterSaveStep::Committed);
  QFile::remove(journalPath);
}

bool finishWorkParameterSave() {
  const QString journalPath = workParameterSaveJournal();
  if (!QFileInfo::exists(journalPath)) return false;
  const std::optional<Journal> journal = readJournal(journalPath);
  if (!journal) {
    QFile::remove(journalPath);
    return false;
  }
  db::Connection& other = openConnection(&Session::gConnOther);
  if (journal->database != sameFile(other.path())) return false;
  inSaveRun(&Session::gConnOther, {}, [&](SaveRun& run) {
    for (const JournalRow& row : journal->rows)
      if (readStoredWorkParameter(run.connection(), row.name) == row.before) writeWorkParameter(run, row.name, row.after);
  });
  saveSettings(platform::currentSettings(), journal->settings);
  QFile::remove(journalPath);
  return true;
}

}  // namespace ganu
