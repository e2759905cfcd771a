#pragma once
#include <QDateTime>
#include <QString>
#include <functional>
#include <string>

#include "tests/polt/support/PoltFixture.h"

namespace polt {
// The line break of a grid cell, for writing expected texts.
inline const QString CR = QString(QChar(13));
}  // namespace polt

namespace polt::test {

// A production database with jobs, queue rows and process records written as a test needs them, and triggers
// that make a chosen write to Mark, Tmp_Mark, Mark_son or AbNormal fail with a real SQLite error.
class SchedulingTest : public PoltTest {
 protected:
  void SetUp() override { prepareDatabase(); }

  struct Job {
    qint32 sNum;
    QString orderNum = QStringLiteral("O1");
    QString markNum = QStringLiteral("1");
    QString prtNum = QStringLiteral("P1");
    QString prtName = QStringLiteral("名稱");
    double quantity = 10;
    QString flow = QStringLiteral("11111111");
    double amount = 100;
    QString picKy = {};
    QVariant orderDate = 1130305;
    QVariant planStart = 1130301;
  };
  void addJob(const Job& job, bool queued = false);
  // A queue row of a job as the queue command writes it (SOp given).
  void addQueueRow(const Job& job, qint64 sOp);
  void addRecord(qint32 sNum, int process, const QString& worker, const QString& sDate, const QString& eDate = {},
                 bool paused = false, double quantity = 0, qint64 seconds = 0);
  void addReport(const QString& number, const QString& issue, const QString& product, const QString& units);

  // Mark, Tmp_Mark, Mark_son and AbNormal as text, for comparing states.
  std::string state();
  // Counts every write to the four tables; the write that reaches the limit fails.
  void installWriteCounters();
  void failAt(int n);
  // Runs `action` with the first write failing, then the second, ... until it goes through; each failed run must
  // leave every table as it was. Returns the number of writes the action makes.
  int failEachWriteInTurn(const std::function<void()>& action);

  static QDateTime at(int day, int hour, int minute = 0, int second = 0) {
    return QDateTime(QDate(2024, 1, day), QTime(hour, minute, second));
  }
  static QString stored(const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }
};

}  // namespace polt::test
