#pragma once
#include "ganu/dialogs/PhraseWindow.h"

namespace ganu::dialogs {

// The two-language phrase picker and editor "出口報價 片語選取 / 編輯表 [<user>]" over 片語表 of the export
// database, shown modally by the export windows on F5. A pick hands back the first-language text in gPhrase and
// the second-language text in gPhrase2; the caller appends each to its field when it is not empty.
class frmPhrase2 : public PhraseWindow {
  Q_OBJECT
  Q_PROPERTY(QString gPhrase MEMBER gPhrase)
  Q_PROPERTY(QString gPhrase2 MEMBER gPhrase2)

 public:
  explicit frmPhrase2(QWidget* parent = nullptr);

  QString gPhrase;   // the picked row's 片語; empty unless the window was left by a pick
  QString gPhrase2;  // the picked row's 片語二; empty as well when the row has none

 protected:
  std::optional<QStringList> askNewPhrase() override;
};

}  // namespace ganu::dialogs
