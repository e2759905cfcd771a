#pragma once

namespace ganu::payroll {

// Registers the payroll windows under the names the main window's commands and the working-time window open.
void registerWindows();

}  // namespace ganu::payroll
