#pragma once

class QLineEdit;

namespace ganu::shell {

// Makes a text box a password box: every character shows as "*", whatever the desktop style would draw, and
// nothing typed can be read from the screen.
void makePasswordBox(QLineEdit* box);

}  // namespace ganu::shell
