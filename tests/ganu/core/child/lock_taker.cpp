// One computer taking edit locks, started several times at once by the edit-lock test.
//   ganu_lock_taker <GanuOt.db> <computer name> <function number> <records> <start file>
// For each record r from 0 to records-1: waits until the file "<start file>-<r>" exists, asks for the lock "R<r>"
// and prints "R<r> 1" when it holds the lock, "R<r> 0" when refused. So all takers ask for the same record at
// the same moment. At the end it reports on stderr how its refusals came about.
#include <QFileInfo>
#include <QThread>
#include <cstdio>

#include "ganu/core/EditLocks.h"
#include "ganu/core/Session.h"
#include "platform/services/Clock.h"
#include "platform/services/Prompter.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: ganu_lock_taker <GanuOt.db> <computer> <function> <records> <start file>\n");
    return 2;
  }
  auto prompter = std::make_shared<platform::ScriptedPrompter>();
  ganu::Session session;
  session.services.prompter = prompter;
  session.services.clock = std::make_shared<platform::SystemClock>();
  session.gComputerName = QString::fromUtf8(argv[2]);
  session.services.workstationName = session.gComputerName;
  ganu::SessionScope scope(session);
  try {
    session.gConnOther = db::Connection::open(QString::fromUtf8(argv[1]));
  } catch (const db::Error& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  const int function = std::atoi(argv[3]);
  const int records = std::atoi(argv[4]);
  const QString startFile = QString::fromUtf8(argv[5]);
  for (int r = 0; r < records; ++r) {
    const QString go = startFile + QLatin1Char('-') + QString::number(r);
    for (int waited = 0; !QFileInfo::exists(go); ++waited) {
      if (waited > 200000) return 3;  // about a minute without a start
      QThread::usleep(200);
    }
    const bool held = ganu::AcquireDocLock(function, QStringLiteral("R%1").arg(r));
    std::printf("R%d %d\n", r, held ? 1 : 0);
    std::fflush(stdout);
  }
  int inUse = 0, errors = 0;
  for (const auto& shown : prompter->shown) (shown.title == QStringLiteral("重複使用") ? inUse : errors)++;
  std::fprintf(stderr, "%s: refused %d times as in use, %d times by an error\n", argv[2], inUse, errors);
  return 0;
}
