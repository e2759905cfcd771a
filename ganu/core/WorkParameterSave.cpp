#include "ganu/core/WorkParameterSave.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>

#include "ganu/core/DocTables.h"
#include "ganu/core/FileErrors.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/WorkParameters.h"
#include "platform/db/Error.h"
#include "platform/errors/ErrorText.h"
#include "platform/settings/Settings.h"

namespace ganu {

namespace {

// One Reg row of the journal: its value before the save (none for a missing row or Null) and after it.
struct JournalRow {
  QString name;
  std::optional<QString> before;
  QString after;
};

// One setting of the journal: its new value and what the file held before (none for a key it did not hold).
struct JournalSetting {
  SettingChange change;
  std::optional<QString> before;
};

struct Journal {
  QString database;  // the other-tables file the rows belong to
  std::vector<JournalRow> rows;
  std::vector<JournalSetting> settings;
  // Marked once Reg has committed the rows and both stores hold the save: the save is then done, and the next
  // start finishes it. Unmarked, the save was never told as done, and the next start takes it back.
  bool committed = false;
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
  for (const JournalSetting& s : j.settings)
    settings.append(QJsonObject{{QStringLiteral("section"), s.change.section},
                                {QStringLiteral("key"), s.change.key},
                                {QStringLiteral("value"), s.change.value},
                                {QStringLiteral("before"), s.before ? QJsonValue(*s.before) : QJsonValue()}});
  return QJsonDocument(QJsonObject{{QStringLiteral("database"), j.database},
                                   {QStringLiteral("rows"), rows},
                                   {QStringLiteral("settings"), settings},
                                   {QStringLiteral("committed"), j.committed}})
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
    const QJsonValue before = s.value(QStringLiteral("before"));
    j.settings.push_back({{s.value(QStringLiteral("section")).toString(), s.value(QStringLiteral("key")).toString(),
                           s.value(QStringLiteral("value")).toString()},
                          before.isString() ? std::optional<QString>(before.toString()) : std::nullopt});
  }
  // A journal of an earlier build carries no mark: that build finished every journal it found, and so does this.
  // A mark is the JSON true; any other value ("false", 0, null) is a save never told as done.
  const QJsonValue mark = o.value(QStringLiteral("committed"));
  j.committed = mark.isUndefined() || mark == QJsonValue(true);
  return j;
}

void writeJournal(const QString& path, const Journal& j) {
  const QByteArray bytes = journalBytes(j);
  const std::optional<platform::ErrorText> failed =
      writeOwnerOnlyFile(path, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); });
  if (failed) throw db::Error(failed->number, failed->description);
}

void saveSettings(platform::SettingsStore& store, const std::vector<JournalSetting>& settings) {
  platform::saveSettingsTogether(store, [&] {
    for (const JournalSetting& s : settings) store.save(s.change.section, s.change.key, s.change.value);
  });
}

std::optional<QString> storedSetting(const platform::SettingsStore& store, const QString& section, const QString& key) {
  if (!store.contains(section, key)) return std::nullopt;
  return store.get(section, key);
}

// A Reg row back to what it held; a Null one gets Null again (it reads as the key's default).
void writeStoredWorkParameter(SaveRun& run, const QString& name, const std::optional<QString>& value) {
  if (value) {
    writeWorkParameter(run, name, *value);
    return;
  }
  run.execute(QStringLiteral("UPDATE ") + run.table(&Session::gConnOther, QStringLiteral("Reg")) +
                  QStringLiteral(" SET 數值 = NULL WHERE 名稱 = ?"),
              {name});
}

// Taking a save back: each Reg row and setting that still holds the save's value gets what it held before (a
// value changed since, by another workstation or a later save, stays). Each throws when its store refuses.
void restoreRows(const Journal& j) {
  inSaveRun(&Session::gConnOther, {}, [&](SaveRun& run) {
    for (const JournalRow& row : j.rows)
      if (row.before != row.after && readStoredWorkParameter(run.connection(), row.name) == row.after)
        writeStoredWorkParameter(run, row.name, row.before);
  });
}

void restoreSettings(const Journal& j) {
  platform::SettingsStore& store = platform::currentSettings();
  std::vector<JournalSetting> changed;
  for (const JournalSetting& s : j.settings)
    if (s.before != s.change.value && storedSetting(store, s.change.section, s.change.key) == s.change.value)
      changed.push_back(s);
  if (changed.empty()) return;
  platform::saveSettingsTogether(store, [&] {
    for (const JournalSetting& s : changed) {
      if (s.before)
        store.save(s.change.section, s.change.key, *s.before);
      else
        store.remove(s.change.section, s.change.key);
    }
  });
}

}  // namespace

QString workParameterSaveJournal() {
  return platform::currentSettings().path() + QLatin1Char('.') + session().gCompanyNo + QStringLiteral(".saving");
}

void saveWorkParametersWithSettings(const std::vector<WorkParameterChange>& rows,
                                    const std::vector<SettingChange>& settings,
                                    const std::function<void(WorkParameterSaveStep)>& reached) {
  const auto step = [&](WorkParameterSaveStep s) {
    if (reached) reached(s);
  };
  // A journal that an earlier save of this session could not remove is settled first, so that this save's
  // journal, which takes its place, names what the stores held without that save when it was told as failed.
  finishWorkParameterSave();
  platform::SettingsStore& store = platform::currentSettings();
  const QString journalPath = workParameterSaveJournal();
  Journal journal;
  bool journalWritten = false;
  bool regCommitted = false;
  try {
    // Inside Reg's run, so that the journal names the values the rows held under the run's lock; the settings
    // file is written last before the commit, so that a file that cannot be written rolls the rows back.
    inSaveRun(&Session::gConnOther, {}, [&](SaveRun& run) {
      journal.database = sameFile(run.connection().path());
      for (const SettingChange& s : settings) journal.settings.push_back({s, storedSetting(store, s.section, s.key)});
      for (const WorkParameterChange& row : rows) {
        journal.rows.push_back({row.name, readStoredWorkParameter(run.connection(), row.name), row.value});
        writeWorkParameter(run, row.name, row.value);
      }
      step(WorkParameterSaveStep::RowsWritten);
      writeJournal(journalPath, journal);
      journalWritten = true;
      step(WorkParameterSaveStep::JournalWritten);
      saveSettings(store, journal.settings);
      step(WorkParameterSaveStep::SettingsWritten);
    });
    regCommitted = true;
    step(WorkParameterSaveStep::RegCommitted);
    // The save is done once its journal says so: until then a kill or a failure leaves a journal that the next
    // start takes back.
    journal.committed = true;
    writeJournal(journalPath, journal);
  } catch (...) {
    // A save told as failed is never stored later: what reached a store is taken back now. When that cannot be
    // done (or the journal not removed), the unmarked journal has the next start take it back.
    if (journalWritten) {
      try {
        if (regCommitted) restoreRows(journal);  // otherwise Reg kept nothing of the run
        restoreSettings(journal);
        QFile::remove(journalPath);
      } catch (...) {
      }
    }
    throw;
  }
  step(WorkParameterSaveStep::Committed);
  // A marked journal left behind (its removal failed) is finished at the next start: both stores hold it already.
  QFile::remove(journalPath);
}

namespace {

// The one journal beside the settings file that an earlier build wrote for whichever company saved.
QString earlierBuildJournal() { return platform::currentSettings().path() + QStringLiteral(".saving"); }

bool settleJournal(const QString& journalPath) {
  if (!QFileInfo::exists(journalPath)) return false;
  const std::optional<Journal> journal = readJournal(journalPath);
  if (!journal) {
    QFile::remove(journalPath);
    return false;
  }
  db::Connection& other = openConnection(&Session::gConnOther);
  if (journal->database != sameFile(other.path())) return false;
  if (journal->committed) {
    inSaveRun(&Session::gConnOther, {}, [&](SaveRun& run) {
      for (const JournalRow& row : journal->rows)
        if (readStoredWorkParameter(run.connection(), row.name) == row.before) writeWorkParameter(run, row.name, row.after);
    });
    saveSettings(platform::currentSettings(), journal->settings);
  } else {
    restoreRows(*journal);
    restoreSettings(*journal);
  }
  QFile::remove(journalPath);
  return true;
}

}  // namespace

bool finishWorkParameterSave() {
  // An earlier build's journal is older than any of this build's.
  const bool earlier = settleJournal(earlierBuildJournal());
  const bool own = settleJournal(workParameterSaveJournal());
  return earlier || own;
}

}  // namespace ganu
