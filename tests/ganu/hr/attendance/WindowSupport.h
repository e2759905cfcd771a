#pragma once
// Acting on a modal dialog once it shows.
#include "tests/support/ModalDialogs.h"

namespace ganu::hr::test {

using ganu::test::onModal;

}  // namespace ganu::hr::test
