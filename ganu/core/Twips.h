#pragma once
#include "platform/services/Twips.h"

// The twips conversion lives with the platform layers, shared by both programs.

namespace ganu {

using platform::kTwipsPerInch;
using platform::pxToTwips;
using platform::twipsRect;
using platform::twipsToPixels;
using platform::twipsToPx;

}  // namespace ganu
