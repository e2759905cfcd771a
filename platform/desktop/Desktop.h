#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// Programs of the desktop that the suite hands files to: any program started by name with an argument list
// (never through a shell), and the desktop's text viewer for a text file the program wrote for the user.

namespace platform {

// Starts `program` as a process of its own with `arguments`, each handed over as it is; false with the reason in
// `error` when it could not be started. Tests put a recorder in its place.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments, QString* error)>;
// Replaces the starter in use; returns the one in use before.
ProgramStarter setDesktopProgramStarter(ProgramStarter starter);
bool startDesktopProgram(const QString& program, const QStringList& arguments, QString* error = nullptr);

// Opens a text file in the desktop's text viewer (xdg-open with the absolute path as its one argument, so that no
// name is taken for an option); false with the reason when it could not be started.
bool openInTextViewer(const QString& path, QString* error = nullptr);

}  // namespace platform
