#pragma once
#include <QPixmap>
#include <QString>
#include <functional>

// The pictures of the shell, painted by the program itself: the module panels with their buttons, the panel
// selector's buttons, the main window's background, the product picture of the about box and the login window's
// pictures. Each command's button carries a small pictogram of its subject.

namespace ganu::shell {

// The 800 x 600 picture of module panel 1 to 9: a title band and one button per command under its hot-spot,
// captioned with the command's menu text; a button whose command is not available is drawn greyed.
QPixmap panelPicture(int panel, const std::function<bool(int button)>& enabled);
// The 90 x 90 picture of selector button 0 to 9 (9: help).
QPixmap selectorPicture(int index);
// The 1024 x 768 background of the main window.
QPixmap backgroundPicture();
// The product picture (about box, login window), painted at the given size.
QPixmap productPicture(const QSize& size);
// The login window's pictures: 0 while logging in, 1 during the hand-over to the main window.
QPixmap loginPicture(int which, const QSize& size);
// The OK and Cancel pictures of the login window's buttons.
QPixmap loginButtonPicture(bool ok, const QSize& size);

}  // namespace ganu::shell
