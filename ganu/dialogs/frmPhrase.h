#pragma once
#include "ganu/dialogs/PhraseWindow.h"

namespace ganu::dialogs {

// The phrase picker and editor "片語選取 / 編輯表 [<user>]" over 片語表 of the other database. As a picker (shown
// modally on F5) it hands back the picked phrase in gPhrase, which the caller appends to its field when it is not
// empty; as the editor of the settings menu it is shown without modality and a pick just closes it.
class frmPhrase : public PhraseWindow {
  Q_OBJECT
  Q_PROPERTY(QString gPhrase MEMBER gPhrase)

 public:
  explicit frmPhrase(QWidget* parent = nullptr);

  QString gPhrase;  // the picked row's 片語; empty unless the window was left by a pick

 protected:
  std::optional<QStringList> askNewPhrase() override;
};

}  // namespace ganu::dialogs
