#pragma once
#include <QString>

#include "ganu/core/RuntimeError.h"

namespace ganu {

// A record that something else holds, so that the run which would change or delete it is refused and nothing is
// written: a document a statement stamped or whose voucher was reviewed after it was read, a cheque cashed or
// voided, a bank row entered, a cheque number another cheque holds. Carries the refusal's message and the title of
// its box (for a document, CheckDocEditable's).
class RecordHeld : public RuntimeError {
 public:
  RecordHeld(const QString& message, const QString& title) : RuntimeError(5, message), title_(title) {}
  const QString& title() const { return title_; }

 private:
  QString title_;
};

}  // namespace ganu
