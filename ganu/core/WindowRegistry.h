#pragma once
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QWidget;

// The windows of the program by their names. Each window folder registers its own windows once at start-up
// (its registerWindows()); the main window's commands open them by name, and a command whose window is not
// registered stays disabled. Tests register scripted stand-ins.

namespace ganu {

using WindowFactory = std::function<QWidget*()>;

void registerWindow(const QString& windowName, WindowFactory factory);
void unregisterWindow(const QString& windowName);
bool isWindowRegistered(const QString& windowName);
// The names of every registered window, in name order.
std::vector<QString> registeredWindowNames();
// The factory of a registered window; empty when none is registered under the name.
WindowFactory windowFactory(const QString& windowName);

// The loaded instance of a window, or null.
QWidget* loadedWindow(const QString& windowName);
// The one instance of a window, whoever opens it (a command, a query's go-to): the loaded one, or a new one from
// its factory (closing it unloads it), kept whole on its screen (keepWholeOnScreen). Throws std::logic_error when no
// factory is registered.
QWidget* loadWindow(const QString& windowName);

// Opens a window of another function from a window's button as the main window's command does: the signed-in
// user's right to function `item` is checked first (CheckFunctionRight, with its refusal), then the window's one
// instance is shown, restored when minimised, and brought to the front. Null when the right is refused or the
// window is not part of the program, or its opening read failed (openingRead: said, and it does not open).
QWidget* openFunctionWindow(int item, const QString& displayName, const QString& windowName);

// Runs the dialog registered under `windowName` modally, kept whole on its screen, with `properties` set before it
// shows (the caller's side of the dialog's protocol), and returns it closed so that the caller reads its answers from its properties. Null
// when no window is registered under the name (its subsystem is not part of the program yet) or it is no dialog.
std::unique_ptr<QWidget> runDialogByName(const QString& windowName,
                                         const std::vector<std::pair<const char*, QVariant>>& properties = {});

}  // namespace ganu
