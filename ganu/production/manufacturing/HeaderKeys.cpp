#include "ganu/production/manufacturing/HeaderKeys.h"

#include <QLineEdit>
#include <QShortcut>

#include "ganu/records/RecordWindow.h"
#include "platform/grid/FlexGrid.h"

namespace ganu::production {

void wireFindBox(QLineEdit* box, records::RecordWindow* window) {
  QObject::connect(box, &QLineEdit::returnPressed, box, [box, window] {
    if (window->mode() != records::RecordMode::Browse) return;
    const QString number = box->text();
    if (!window->goToRecord(number)) box->setText(QStringLiteral("查無") + number);
    box->selectAll();
  });
}

void wireLinesKey(QWidget* window, grid::FlexGrid* grid) {
  auto* f4 = new QShortcut(QKeySequence(Qt::Key_F4), window);
  f4->setContext(Qt::WindowShortcut);
  QObject::connect(f4, &QShortcut::activated, grid, [grid] {
    grid->setFocus();
    if (grid->Rows() > 1) grid->select(1, 1);
  });
}

}  // namespace ganu::production
