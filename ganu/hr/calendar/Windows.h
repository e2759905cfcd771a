#pragma once

namespace ganu::calendar {

// Registers the calendar windows: the company calendar for the main window's command, the half-year calendar for
// the diary calendar.
void registerWindows();

}  // namespace ganu::calendar
