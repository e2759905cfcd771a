#pragma once
#include "platform/widgets/WindowPlacement.h"

// The placement of windows on their screen lives with the platform layers, shared by both programs.

namespace ganu {

using platform::bringWholeOnScreen;
using platform::CenterForm;
using platform::centreAcross;
using platform::centreOver;
using platform::frameMargins;
using platform::KeepInFront;
using platform::keepWholeOnScreen;
using platform::placeFromScreenCorner;
using platform::placeWindow;
using platform::screenOf;

}  // namespace ganu
