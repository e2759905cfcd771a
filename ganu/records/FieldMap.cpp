/*
 * Ties the columns of a record to the widgets of its header, in both directions. add() registers a
 * field and watches its text box; show() puts the current row into the widgets, and write() reads
 * them back through valueToWrite(), using showsAsStored() to leave out what an edit did not touch.
 * checkTyped() belongs before write(), because the number reading in write() does not itself
 * reject bad text. The read-only state of a text box is the shared lock flag: applyMode() and
 * lock() set it, while checkTyped(), isLocked() and the focus colouring in eventFilter() go by it.
 */
#include "ganu/records/FieldMap.h"

#include <stdexcept>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "platform/db/Snapshot.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/ShownValue.h"

namespace ganu::records {

namespace formats {

// The session is read on each call, so a changed setting applies from the next display on.
// showsAsStored() formats again to compare, and so relies on the pattern still being the one
// show() used.
QString pattern(const QString& format) {
  const Session& s = session();
  if (format == Amount) return s.gAmtFmt;
  if (format == Price) return s.gPriceFmt;
  if (format == Quantity) return s.gQtyFmt;
  return format;
}

QString show(const QVariant& value, const QString& format) {
  if (format.isEmpty()) return NzStr(value);
  return grid::formatNumber(NzNum(value), pattern(format));
}

// The grouping is made by putting "#,##" in front of the session's pattern: "0.00" becomes
// "#,##0.00", and 1234.5 reads "1,234.50". This expects a session pattern that starts with its
// digit placeholder and has no grouping of its own.
QString priceText(double value, Grouping grouping) {
  const QString decimals = pattern(Price);
  return grid::formatNumber(value, grouping == Grouping::Thousands ? QStringLiteral("#,##") + decimals : decimals);
}

}  // namespace formats

namespace {

// The text of a box of any kind the map holds; "" for a control without text.
QString textOf(const QObject* control) {
  if (auto* line = qobject_cast<const QLineEdit*>(control)) return line->text();
  if (auto* edit = qobject_cast<const QTextEdit*>(control)) return edit->toPlainText();
  if (auto* plain = qobject_cast<const QPlainTextEdit*>(control)) return plain->toPlainText();
  if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
  return {};
}

void setTextOf(QObject* control, const QString& text) {
  if (auto* line = qobject_cast<QLineEdit*>(control)) {
    platform::showValue(line, text);
  } else if (auto* edit = qobject_cast<QTextEdit*>(control)) {
    // The same text again changes nothing a user sees; skipped, as redisplaying a saved record puts back mostly
    // what the boxes hold (a text document is rebuilt even for the same text).
    if (edit->toPlainText() != text) edit->setPlainText(text);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
    if (plain->toPlainText() != text) plain->setPlainText(text);
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    if (combo->isEditable()) {
      combo->setEditText(text);
    } else {
      // findText() gives -1 for a text that is not in the list, which leaves the list with nothing
      // chosen; textOf() then reads "".
      combo->setCurrentIndex(combo->findText(text));
    }
  }
}

// A box the user types into: locked by its read-only state rather than disabled, so that it stays selectable.
bool isTextBox(const QObject* control) {
  return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QTextEdit*>(control) ||
         qobject_cast<const QPlainTextEdit*>(control);
}

void setReadOnly(QObject* control, bool readOnly) {
  if (auto* line = qobject_cast<QLineEdit*>(control)) line->setReadOnly(readOnly);
  if (auto* edit = qobject_cast<QTextEdit*>(control)) edit->setReadOnly(readOnly);
  if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) plain->setReadOnly(readOnly);
}

bool isReadOnly(const QObject* control) {
  if (auto* line = qobject_cast<const QLineEdit*>(control)) return line->isReadOnly();
  if (auto* edit = qobject_cast<const QTextEdit*>(control)) return edit->isReadOnly();
  if (auto* plain = qobject_cast<const QPlainTextEdit*>(control)) return plain->isReadOnly();
  // Controls without a read-only state count as read-only, which is how checkTyped() passes over
  // lists, check boxes and button groups.
  return true;
}

void setEnabled(QObject* control, bool enabled) {
  // A button group is no widget and has no enabled state of its own, so its buttons are switched
  // one by one.
  if (auto* group = qobject_cast<QButtonGroup*>(control)) {
    for (QAbstractButton* b : group->buttons()) b->setEnabled(enabled);
  } else if (auto* widget = qobject_cast<QWidget*>(control)) {
    widget->setEnabled(enabled);
  }
}

// Gives -1 when nothing is chosen, for both kinds of control. valueToWrite() takes any negative
// index as no choice, so the buttons of a group need explicit ids from 0 up; the ids Qt assigns by
// itself are negative.
int chosenIndex(const QObject* control) {
  if (auto* group = qobject_cast<const QButtonGroup*>(control)) return group->checkedId();
  if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentIndex();
  return -1;
}

// An index without a button or entry changes nothing: a list of three entries takes 0 to 2, and a
// 3 leaves the earlier choice standing.
void choose(QObject* control, int index) {
  if (auto* group = qobject_cast<QButtonGroup*>(control)) {
    if (QAbstractButton* b = group->button(index)) b->setChecked(true);
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    if (index >= 0 && index < combo->count()) combo->setCurrentIndex(index);
  }
}

}  // namespace

FieldMap::FieldMap(QObject* parent, FieldStyle style) : QObject(parent), style_(style) {}

void FieldMap::add(Field field) {
  // Only text boxes are watched, as only they change colour with the focus. The map keeps a plain
  // pointer and does not own the control.
  if (isTextBox(field.control)) field.control->installEventFilter(this);
  fields_.push_back(std::move(field));
}

// The first match wins if a column was added twice, though show() and write() still visit both
// fields. The pointer leads into fields_, so a later add() can invalidate it.
const Field* FieldMap::find(const QString& column) const {
  for (const Field& f : fields_)
    if (text::codesEqual(f.column, column)) return &f;
  return nullptr;
}

QObject* FieldMap::control(const QString& column) const {
  const Field* f = find(column);
  return f ? f->control : nullptr;
}

QLineEdit* FieldMap::box(const QString& column) const {
  auto* found = qobject_cast<QLineEdit*>(control(column));
  if (!found) throw std::logic_error("no text box holds the column " + column.toStdString());
  return found;
}

namespace {
const Field& mapped(const FieldMap& map, const QString& column) {
  const Field* f = map.find(column);
  if (!f) throw std::logic_error("the header holds no field " + column.toStdString());
  return *f;
}
}  // namespace

QString FieldMap::text(const QString& column) const { return textOf(mapped(*this, column).control); }

QVariant FieldMap::value(const QString& column) const {
  // Null is passed as the stored value, so a date box without a date gives a Null here rather than
  // 0, unless the field is required: then RequireDateNumber() runs as it does in write().
  return valueToWrite(mapped(*this, column), QVariant()).value_or(QVariant());
}

// Text set here is treated like typed text: write() looks only at what the box shows, not at who
// put it there.
void FieldMap::setText(const QString& column, const QString& text) const {
  setTextOf(mapped(*this, column).control, text);
}

void FieldMap::show(const db::Snapshot& records) const {
  for (const Field& f : fields_) {
    if (f.access == FieldAccess::Manual) continue;
    const QVariant value = records.value(f.column);
    switch (f.kind) {
      case FieldKind::Text:
        setTextOf(f.control, NzStr(value));
        break;
      case FieldKind::Number:
        setTextOf(f.control, formats::show(value, f.format));
        break;
      case FieldKind::Flag:
        if (auto* box = qobject_cast<QCheckBox*>(f.control)) box->setChecked(NzNum(value) != 0);
        break;
      case FieldKind::Date:
        setTextOf(f.control, LongToDateStr(qint32(NzNum(value))));
        break;
      case FieldKind::Choice:
        // A stored Null reads as 0 and so picks button or entry 0. If that choice stays, write()
        // sees it as unchanged and offers the 0 through fillValue().
        choose(f.control, int(NzNum(value)));
        break;
    }
  }
}

namespace {

// The figure a Number field stores: the typed number, else the figure its rule gives for a text that is no number
// (a refusing box's text has passed the check, or is one the user cannot type into).
double numberIn(const Field& f) {
  const QString typed = textOf(f.control);
  // A text no check passed (a box the user cannot type into) stands for its leading number.
  if (f.nonNumber.refuses()) return text::readTypedLeadingNumber(typed);
  // Taking the figure without a test relies on a rule that does not refuse giving one for the
  // text: with leadingNumberElse(0), "12 pcs" gives 12 and "abc" gives 0.
  return *text::readTypedNumber(typed, f.nonNumber);
}

}  // namespace

// Compares displayed forms, not values: 12.346 shown in "0.00" reads "12.35", and a box still
// holding that text counts as unchanged, so the finer figure survives. Each case has to mirror its
// case in show(); if one is altered alone, untouched fields are written as changes.
bool FieldMap::showsAsStored(const Field& f, const QVariant& stored) const {
  switch (f.kind) {
    case FieldKind::Text:
      return textOf(f.control) == NzStr(stored);
    case FieldKind::Number:
      return textOf(f.control) == formats::show(stored, f.format);
    case FieldKind::Flag:
      if (auto* box = qobject_cast<const QCheckBox*>(f.control)) return box->isChecked() == (NzNum(stored) != 0);
      return true;
    case FieldKind::Date:
      return textOf(f.control) == LongToDateStr(qint32(NzNum(stored)));
    case FieldKind::Choice:
      return chosenIndex(f.control) == int(NzNum(stored));
  }
  return false;
}

// An empty optional means that the column is not to be written, which differs from a QVariant
// holding Null.
std::optional<QVariant> FieldMap::valueToWrite(const Field& f, const QVariant& stored) const {
  switch (f.kind) {
    case FieldKind::Text:
      return textOf(f.control);
    case FieldKind::Number:
      return numberIn(f);
    case FieldKind::Flag:
      if (auto* box = qobject_cast<const QCheckBox*>(f.control)) return box->isChecked() ? 1 : 0;
      return std::nullopt;
    case FieldKind::Date: {
      const qint32 date = DateStrToLong(textOf(f.control));
      // Comes before the test for a stored Null, so that a missing required date is not passed
      // over as nothing to write.
      if (f.required) RequireDateNumber(date);
      // Over a stored date, a box without one still gives 0, which takes the date out of the
      // record.
      if (date == 0 && stored.isNull()) return std::nullopt;  // no date either way
      return date;
    }
    case FieldKind::Choice:
      if (const int index = chosenIndex(f.control); index >= 0) return index;
      return std::nullopt;
  }
  return std::nullopt;
}

void FieldMap::write(db::Snapshot& records) const {
  // Without a current row there is nothing to compare with, so each field that yields a value is
  // set, as for a new row.
  const bool editing = !records.isAdding() && !records.bof() && !records.eof();
  for (const Field& f : fields_) {
    if (f.access == FieldAccess::Manual) continue;
    const QVariant stored = editing ? records.value(records.position(), f.column) : QVariant();
    // Worked out before the comparison below, so a required date is checked even when its box is
    // unchanged.
    const std::optional<QVariant> value = valueToWrite(f, stored);
    if (!value) continue;
    if (editing && showsAsStored(f, stored)) {
      // In an edit, a field that still shows what the row held when it was read is not the user's change: its
      // column keeps what is stored, be it what another workstation wrote meanwhile or the digits a rounded figure
      // does not show. A Null shown as empty or 0 is stored so, unless another workstation filled it meanwhile.
      if (stored.isNull()) records.fillValue(f.column, *value);
      continue;
    }
    records.setValue(f.column, *value);
  }
}

bool FieldMap::checkTyped() const {
  for (const Field& f : fields_) {
    // Boxes the user cannot type into are not held against him; for a refusing number field among
    // them, numberIn() falls back to the leading number.
    if (f.access == FieldAccess::Manual || isReadOnly(f.control)) continue;
    const QString typed = textOf(f.control);
    bool good = true;
    if (f.kind == FieldKind::Date) {
      good = f.required ? CheckRequiredDate(typed) : CheckTypedDate(typed);
    } else if (f.kind == FieldKind::Number) {
      good = platform::acceptTypedNumber(typed, f.nonNumber).has_value();
    }
    if (!good) {
      if (auto* box = qobject_cast<QWidget*>(f.control)) box->setFocus();
      return false;
    }
  }
  return true;
}

void FieldMap::clear() const {
  for (const Field& f : fields_) {
    if (f.keepOnClear) continue;
    switch (f.kind) {
      case FieldKind::Text:
      // A number box is left blank, not showing a formatted zero.
      case FieldKind::Number:
        setTextOf(f.control, QString());
        break;
      case FieldKind::Flag:
        if (auto* box = qobject_cast<QCheckBox*>(f.control)) box->setChecked(false);
        break;
      case FieldKind::Date:
        setTextOf(f.control, FormatDispDate(platform::clock().today()));
        break;
      case FieldKind::Choice:
        break;
    }
  }
}

// Sets each field afresh from the mode and its access, which undoes any earlier lock(); extra
// locks therefore have to follow this call. Manual fields open and close like Edit ones.
void FieldMap::applyMode(RecordMode mode) {
  const bool editing = mode != RecordMode::Browse;
  for (const Field& f : fields_) {
    const bool open = editing && f.access != FieldAccess::Locked;
    if (isTextBox(f.control)) {
      setReadOnly(f.control, !open);
      // The plain cast holds because isTextBox() has just shown the control to be one of three
      // widget classes.
      paint(static_cast<QWidget*>(f.control), open ? style_.edit : style_.browse);
    } else {
      setEnabled(f.control, open);
    }
  }
}

void FieldMap::lock(QObject* control) const {
  if (!isTextBox(control)) {
    setEnabled(control, false);
    return;
  }
  setReadOnly(control, true);
  paint(static_cast<QWidget*>(control), style_.browse);
}

bool FieldMap::isLocked(QObject* control) const {
  if (isTextBox(control)) return isReadOnly(control);
  // setEnabled() switches all buttons of a group alike, so the first one speaks for the group; a
  // group without buttons counts as locked.
  if (auto* group = qobject_cast<QButtonGroup*>(control))
    return group->buttons().isEmpty() || !group->buttons().first()->isEnabled();
  auto* widget = qobject_cast<QWidget*>(control);
  // A widget also reports itself disabled while its parent is, so such a control then reads as
  // locked, whereas a text box goes by its own read-only flag alone.
  return !widget || !widget->isEnabled();
}

QColor FieldMap::colourOf(QObject* control) const {
  auto* widget = qobject_cast<QWidget*>(control);
  return widget ? widget->palette().color(QPalette::Base) : QColor();
}

void FieldMap::paint(QWidget* box, const std::optional<QColor>& colour) const {
  // An unset colour resolves to the application's default palette.
  const QColor wanted = colour ? *colour : QPalette().color(QPalette::Base);
  // A mode change repaints every box; those already in the colour are left alone (a palette change re-polishes).
  if (box->palette().color(QPalette::Base) == wanted) return;
  // Starts from the box's own palette so that only the background role changes.
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, wanted);
  box->setPalette(palette);
}

bool FieldMap::eventFilter(QObject* watched, QEvent* event) {
  const bool in = event->type() == QEvent::FocusIn;
  if ((in || event->type() == QEvent::FocusOut) && isTextBox(watched)) {
    auto* box = static_cast<QWidget*>(watched);
    // A locked box keeps its browse colour when it gets the focus, and its text is not selected.
    if (in && !isReadOnly(watched)) {
      if (style_.focus) paint(box, style_.focus);
      // The selection waits for the event loop, since a mouse press that brings the focus goes on
      // to place the cursor and would drop it. Passing the box as context cancels the call if the
      // box is destroyed first.
      if (style_.selectOnFocus)
        if (auto* line = qobject_cast<QLineEdit*>(watched))
          QTimer::singleShot(0, line, [line] { platform::selectShowingStart(line); });
    } else if (!in) {
      // The colour follows the lock state at the moment of leaving, so a box locked while it had
      // the focus ends in the browse colour.
      paint(box, isReadOnly(watched) ? style_.browse : style_.edit);
    }
  }
  // The event is only observed and still reaches the box.
  return QObject::eventFilter(watched, event);
}

}  // namespace ganu::records
