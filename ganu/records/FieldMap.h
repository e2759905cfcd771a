#pragma once
#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

class QLineEdit;

#include "ganu/records/RecordPattern.h"
#include "platform/text/Numbers.h"

class QWidget;

namespace db {
class Snapshot;
}

namespace ganu::records {

// How a header field holds its column.
enum class FieldKind {
  Text,    // a text box or the text of a list: the text as it stands; Null shows as empty
  Number,  // a text box: the leading number of its text (0 when none); shown in its format
  Flag,    // a check box: 0 or 1; a stored yes (any number but 0) shows ticked, anything else unticked
  Date,    // a date box: the date number (0 = no date) of its display text
  Choice,  // a button group (the id of the chosen button) or a list (the index of its entry)
};

// What the field map does with a field besides showing and writing it.
enum class FieldAccess {
  Edit,    // typeable in new and edit mode
  Locked,  // shown and written, never typeable (a statement stamp)
  Manual,  // cleared and styled by the map; shown and written by the window itself (a password box)
};

// Number formats that follow the session's settings at the time of showing.
namespace formats {
inline const QString Amount = QStringLiteral("$amount");      // gAmtFmt
inline const QString Price = QStringLiteral("$price");        // gPriceFmt
inline const QString Quantity = QStringLiteral("$quantity");  // gQtyFmt
// The digit pattern a format names: the session's pattern for the names above, the text itself otherwise.
QString pattern(const QString& format);
// A stored number in a format; an empty format writes the value as stored ("" for Null).
QString show(const QVariant& value, const QString& format);
// Whether a figure is written with digit groups ("1,234.50") or without ("1234.50"): each place writes its prices
// as it always has, the reports and outputs with groups, the entry grids without.
enum class Grouping { None, Thousands };
// A price in the session's price format (gPriceFmt), rounded half away from zero to its decimals.
QString priceText(double value, Grouping grouping);
}  // namespace formats

struct Field {
  Field(QString column, QObject* control, FieldKind kind = FieldKind::Text, QString format = {},
        FieldAccess access = FieldAccess::Edit, bool keepOnClear = false)
      : column(std::move(column)), control(control), kind(kind), format(std::move(format)), access(access),
        keepOnClear(keepOnClear) {}
  QString column;
  QObject* control;  // QLineEdit, QTextEdit, QPlainTextEdit, QCheckBox, QComboBox or QButtonGroup
  FieldKind kind = FieldKind::Text;
  QString format;    // Number: the format it is shown in (formats::Amount, "#,##0.00"); empty: as stored
  FieldAccess access = FieldAccess::Edit;
  bool keepOnClear = false;  // clearing the form leaves it as it is (a list's chosen entry, a default kept)
  bool required = false;     // a date the record must have: a blank box is refused, never stored as no date
  // Number: what the box does with a text that is no number. A record's number box reads as the number its text
  // starts with, 0 when it starts with none; a box whose own rule refuses such a text says so here.
  text::NonNumberRule nonNumber = text::NonNumberRule::leadingNumberElse(0);

  // A number box whose text the write converts as it stands (an exchange rate, a process item's capacity): a text
  // that is no number is refused, never stored as 0.
  static Field numberOrRefusal(QString column, QObject* control) {
    Field f(std::move(column), control, FieldKind::Number);
    f.nonNumber = text::NonNumberRule::refused();
    return f;
  }

  // The date box of the date a record's money is booked by (CheckRequiredDate).
  static Field requiredDate(QString column, QObject* control) {
    Field f(std::move(column), control, FieldKind::Date);
    f.required = true;
    return f;
  }
};

// The colours of the header boxes by mode. A colour left empty keeps the window's own background.
struct FieldStyle {
  std::optional<QColor> browse = QColor(234, 234, 234);
  std::optional<QColor> edit = QColor(255, 255, 255);
  std::optional<QColor> focus = QColor(221, 255, 255);
  bool selectOnFocus = false;  // a box that gets the focus selects its text
};

// The header fields of a record window: which column each control shows and how. It shows the current row,
// writes the row, clears the form and applies the mode: in browse mode the text boxes are locked in the browse
// colour and the other controls disabled; in new and edit mode the boxes are unlocked in the edit colour (Locked
// ones stay locked and in the browse colour) and the box with the focus takes the focus colour.
class FieldMap : public QObject {
 public:
  explicit FieldMap(QObject* parent = nullptr, FieldStyle style = {});

  void add(Field field);
  const std::vector<Field>& fields() const { return fields_; }
  const Field* find(const QString& column) const;
  QObject* control(const QString& column) const;
  // The text box of a column, for the window's own rules on it (a lookup when it is left, a rounding); a column
  // the map does not hold, or one shown by another kind of control, is a fault of the caller: std::logic_error.
  QLineEdit* box(const QString& column) const;

  // A typed record reads and fills the header through these, by its column's name, so that the window's control
  // names stay in the map. A column the map does not hold is a fault of the caller: std::logic_error.
  // The text the field's box shows.
  QString text(const QString& column) const;
  // The value the field stores as its kind reads it: a text, the typed number, 0 or 1, the date number, the chosen
  // index; Null for a choice with nothing chosen.
  QVariant value(const QString& column) const;
  // The text put into the field's box.
  void setText(const QString& column, const QString& text) const;
  const FieldStyle& style() const { return style_; }

  // Every field but the Manual ones gets the value of its column in the current row.
  void show(const db::Snapshot& records) const;
  // Every field but the Manual ones is set into the row (records.setValue). A choice with nothing chosen is
  // left as stored, and so is a blank date over a stored Null (no date either way); a required date that holds
  // no date raises RecordHeld (RequireDateNumber) and the run writes nothing. In an edit, only the fields
  // that no longer show what the row held when it was read: the others keep what is stored (a Null shown as empty
  // is filled, Snapshot::fillValue).
  void write(db::Snapshot& records) const;
  // The save's check of what was typed into the open date and number boxes (Manual ones aside): a date box holds
  // a valid date or none (CheckTypedDate), a required one a valid date (CheckRequiredDate); a number box one
  // number (text::readTypedNumber), else "字元輸入錯誤，請輸入數字!" titled "字元錯誤". The first box refused gets
  // the focus and the check gives false.
  bool checkTyped() const;
  // Text, number and Manual boxes empty, dates today, flags unticked, lists' texts empty; choices and fields
  // marked keepOnClear stay.
  void clear() const;
  // Locks or unlocks the fields for the mode and gives them the mode's colour.
  void applyMode(RecordMode mode);
  // Locks one field in the browse colour until the next applyMode (a number the user must not type).
  void lock(QObject* control) const;
  bool isLocked(QObject* control) const;
  // The background the map gave a box (the window's own when it gave none).
  QColor colourOf(QObject* control) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void paint(QWidget* box, const std::optional<QColor>& colour) const;
  // Whether the field shows `stored` as show() shows it.
  bool showsAsStored(const Field& field, const QVariant& stored) const;
  // What the field stores over `stored`; nothing where it leaves the column as it is.
  std::optional<QVariant> valueToWrite(const Field& field, const QVariant& stored) const;
  std::vector<Field> fields_;
  FieldStyle style_;
};

}  // namespace ganu::records
