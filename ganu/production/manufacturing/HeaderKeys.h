#pragma once
#include <functional>
#include <utility>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace grid {
class FlexGrid;
}
namespace ganu::records {
class RecordWindow;
}

namespace ganu::production {

// The find box of a production window: Enter while browsing shows the document of the number typed, or turns the
// box into "查無" + the number; either way its whole text is selected. While adding or editing Enter does nothing.
void wireFindBox(QLineEdit* box, records::RecordWindow* window);
// F4 anywhere in the window puts the focus on the line grid, on row 1, column 1.
void wireLinesKey(QWidget* window, grid::FlexGrid* grid);

// The header boxes' keys: Enter while adding or editing moves the focus along `enter` (box, next); in the boxes
// `phraseBoxes` F5 appends a phrase from the phrase picker while adding or editing and F6 stores the selected
// text as a phrase.
void wireHeaderKeys(QWidget* window, const std::vector<std::pair<QWidget*, QWidget*>>& enter,
                    const std::vector<QLineEdit*>& phraseBoxes, std::function<bool()> editing);

// The date button: the date picker on the box's date (today when it holds none) writes the picked date into the
// box; usable while adding or editing. The department button: the picked department's name into `department`,
// in every mode (while browsing it only shows and is not stored).
void wireDateButton(QAbstractButton* button, QLineEdit* dateBox, QWidget* window);
void wireDepartmentButton(QAbstractButton* button, QLineEdit* department, QWidget* window);

}  // namespace ganu::production
