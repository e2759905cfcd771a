/*
 * Configures the shared PhraseWindow for the export phrase library with two result texts, and
 * supplies its add step through frmPhraseAdd2, whose three texts are returned as one list.
 */
#include "ganu/dialogs/frmPhrase2.h"

#include "ganu/dialogs/frmPhraseAdd2.h"

namespace ganu::dialogs {

frmPhrase2::frmPhrase2(QWidget* parent)
    : PhraseWindow(PhraseLibrary::Export,
                   Layout{QStringLiteral("出口報價 片語選取 / 編輯表"),
                          {855, 2475, 5160},
                          {1560, 2655, 2655},
                          0,
                          30,
                          345,
                          9000,
                          {280, 1800, 3800, 4000},
                          5865,
                          4575},
                   parent) {
  setObjectName(QStringLiteral("frmPhrase2"));
  setResultMembers({&gPhrase, &gPhrase2});
}

std::optional<QStringList> frmPhrase2::askNewPhrase() {
  frmPhraseAdd2 add(this);
  add.exec();
  // AddStr1 alone decides: when it is empty nothing is returned, whatever the other two hold.
  if (add.AddStr1.isEmpty()) return std::nullopt;
  return QStringList{add.AddStr1, add.AddStr2, add.AddStr3};
}

}  // namespace ganu::dialogs
