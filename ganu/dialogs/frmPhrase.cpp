/*
 * Configures the shared PhraseWindow for the common phrase library with one result text, and
 * supplies its add step through frmPhraseAdd.
 */
#include "ganu/dialogs/frmPhrase.h"

#include "ganu/dialogs/frmPhraseAdd.h"

namespace ganu::dialogs {

frmPhrase::frmPhrase(QWidget* parent)
    : PhraseWindow(PhraseLibrary::Common,
                   Layout{QStringLiteral("片語選取 / 編輯表"),
                          {855, 2475},
                          {1560, 2655},
                          15,
                          45,
                          360,
                          7200,
                          {280, 1800, 4700},
                          5880,
                          2775},
                   parent) {
  setObjectName(QStringLiteral("frmPhrase"));
  setResultMembers({&gPhrase});
}

std::optional<QStringList> frmPhrase::askNewPhrase() {
  frmPhraseAdd add(this);
  add.exec();
  // The result of exec() is not needed: frmPhraseAdd fills AddStr1 only on an accepted OK, so
  // cancelling ends here.
  if (add.AddStr1.isEmpty()) return std::nullopt;
  return QStringList{add.AddStr1, add.AddStr2};
}

}  // namespace ganu::dialogs
