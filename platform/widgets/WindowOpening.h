#pragma once
#include <QString>
#include <exception>
#include <functional>

#include "platform/errors/ErrorText.h"

class QWidget;

namespace platform {

// The one rule of a window's or a dialog's opening. What it reads to show when it opens (its record set, its lists,
// its grid, the count in its caption) is read through openingRead: before it is shown, or in its showEvent (the
// window is laid out then and not yet on screen). When that read fails (another workstation holding
// a file past the busy wait, a damaged file), the failure is said once in the error box (showError: the busy box
// for a file held) and the window does not open: it never comes on screen, a dialog's exec() returns Rejected at
// once, a window closes (and goes, when it is one the program loaded), and the program's openers show it no more.
// The busy pointer is off before the box shows. True when the read succeeded; the caller then goes on with what it
// read, or stops.
bool openingRead(QWidget& window, const std::function<void()>& read);
// The same with the box's form of the window's own rules for a failure that is not a file held ("number" +
// `separator` + "description" titled `title`).
bool openingRead(QWidget& window, const std::function<void()>& read, const QString& separator, const QString& title);

// Whether a failure of an opening read keeps the window from opening: a file another workstation holds past the
// busy wait, or a damaged file. Any other failure (a file gone from its folder, a table without the row the window
// expects) is no failed read: a window whose own rules say such a failure and open afterwards opens with what it
// read so far (the openingRead with `say` below).
bool keepsFromOpening(const std::exception& failure);

// An opening read whose failures the window says in its own words (`say`; a file held is said in the busy box
// instead). A held or damaged file keeps the window from opening, as openingRead above; after any other failure the
// window opens with what it read so far. True when the read succeeded.
bool openingRead(QWidget& window, const std::function<void()>& read,
                 const std::function<void(const std::exception&)>& say);

// Runs a read whose failures its caller says (`say`), but for one that `passedOn` names (a file held), which goes on
// to whoever called the caller, to be said there once. True when the read succeeded.
bool readSayingFailures(const std::function<void()>& read, const std::function<void(const std::exception&)>& say,
                        const std::function<bool(const std::exception&)>& passedOn = isBusyFailure);

// Runs a read of the window's own (a list or a grid filled, at the opening or again later) whose failures the window
// says itself (`say`). Within the window's openingRead a failure that `leftToOpening` names (a file held; a window
// opened by the openingRead with `say` names keepsFromOpening) is not said here: it goes on to the opening, which
// says it once, and the window does not open. True when the read succeeded.
bool readSayingFailures(const QWidget& window, const std::function<void()>& read,
                        const std::function<void(const std::exception&)>& say,
                        bool (*leftToOpening)(const std::exception&) = isBusyFailure);

// Whether the window's openingRead is under way (readSayingFailures leaves a failure to the opening then).
bool inOpeningRead(const QWidget& window);

// Whether the window's opening read failed (openingRead): it is not to be shown or run.
bool openingFailed(const QWidget& window);

}  // namespace platform
