#pragma once

namespace ganu::finance::cheques {

// Opens the bank-entry window by its name after the check of its function item (77, "銀行收支"), as the main
// window's command does; nothing when the right is refused or the window is not part of the program.
void OpenBankEntries();

}  // namespace ganu::finance::cheques
