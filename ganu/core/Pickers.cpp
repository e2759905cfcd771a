/*
 * Holds one program-wide set of pickers, empty at first use and replaced as a whole by setPickers.
 */
#include "ganu/core/Pickers.h"

namespace ganu {

namespace {
Pickers& registered() {
  static Pickers p;
  return p;
}
}  // namespace

Pickers& pickers() { return registered(); }

Pickers setPickers(Pickers p) {
  Pickers previous = std::move(registered());
  registered() = std::move(p);
  return previous;
}

}  // namespace ganu
