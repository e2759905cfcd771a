#pragma once

namespace ganu::admin::settings {

// Registers the settings windows: frmSET, frmExchangeRate, frmSet2, frmSetIO and frmDateNote.
void registerWindows();

}  // namespace ganu::admin::settings
