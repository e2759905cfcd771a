#pragma once

class QWidget;

namespace ganu {

// Windows place their controls at fixed positions designed for a smaller font than the screen font in use. A
// caption (label, button, check box, option button, frame title) whose text needs more width than its control
// widens its column: the control grows, every control of the same container to its right moves over by as much,
// controls that reach across it grow with it, and so does the container, up to the window. Alignments between
// rows stay as designed. Controls laid out by a layout are left to it.
//
// Call after a window has placed its controls and set their captions; returns the pixels the window grew.
int fitCaptions(QWidget* window);

// The width a caption control needs for its text at its font, or 0 for a control without a caption.
int captionWidthNeeded(const QWidget* control);

}  // namespace ganu
