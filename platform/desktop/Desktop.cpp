/*
 * Sends program starts through one replaceable function kept for the whole process, so whatever
 * setDesktopProgramStarter installs also receives the text viewer's starts.
 */
#include "platform/desktop/Desktop.h"

#include <QFileInfo>
#include <QProcess>

namespace platform {

namespace {

bool startDetached(const QString& program, const QStringList& arguments, QString* error) {
  QProcess process;
  // An object is used rather than QProcess's static call because it keeps the failure's reason for
  // errorString.
  process.setProgram(program);
  process.setArguments(arguments);
  if (process.startDetached()) return true;
  if (error) *error = process.errorString();
  return false;
}

ProgramStarter& starter() {
  static ProgramStarter current = startDetached;
  return current;
}

}  // namespace

ProgramStarter setDesktopProgramStarter(ProgramStarter next) {
  ProgramStarter previous = std::move(starter());
  // An empty `next` brings startDetached back, since calling an empty std::function throws.
  starter() = next ? std::move(next) : ProgramStarter(startDetached);
  return previous;
}

bool startDesktopProgram(const QString& program, const QStringList& arguments, QString* error) {
  return starter()(program, arguments, error);
}

bool openInTextViewer(const QString& path, QString* error) {
  return startDesktopProgram(QStringLiteral("xdg-open"), {QFileInfo(path).absoluteFilePath()}, error);
}

}  // namespace platform
