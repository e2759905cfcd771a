#pragma once
#include <QString>
#include <functional>

class QWidget;

// The windows of the program by their names. Each window folder registers its own windows once at start-up
// (its registerWindows()); the main window's commands open them by name, and a command whose window is not
// registered stays disabled. Tests register scripted stand-ins.

namespace ganu {

using WindowFactory = std::function<QWidget*()>;

void registerWindow(const QString& windowName, WindowFactory factory);
void unregisterWindow(const QString& windowName);
bool isWindowRegistered(const QString& windowName);
// The factory of a registered window; empty when none is registered under the name.
WindowFactory windowFactory(const QString& windowName);

// The loaded instance of a window, or null.
QWidget* loadedWindow(const QString& windowName);
// The one instance of a window, whoever opens it (a command, a query's go-to): the loaded one, or a new one from
// its factory (closing it unloads it). Throws std::logic_error when no factory is registered.
QWidget* loadWindow(const QString& windowName);

}  // namespace ganu
