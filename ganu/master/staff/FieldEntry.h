#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QLineEdit;
class QWidget;

// Field entry of the master record windows (employees, companies): Enter and Down move to the next field (Shift +
// Enter starts a new line in a multi-line box), Up to the previous one, F3 or a double-click open the field's helper input, F5 appends a stored phrase, F6 stores the
// selection as a phrase, and digit boxes refuse other characters. Each window describes its boxes once; the
// focus colour and the selection on focus come from the window's field map.

namespace ganu::staff {

struct EntryBox {
  QWidget* box = nullptr;       // QLineEdit, QPlainTextEdit or QComboBox
  QWidget* next = nullptr;      // Enter or Down moves here; null: the key stays in the box
  QWidget* previous = nullptr;  // Up moves here; null: stays
  bool digitsOnly = false;      // every typed character passes KeyDigitsOnly
  std::function<void()> helper;  // F3 / double-click; empty: none
};

struct EntryRules {
  bool enterInBrowse = false;  // the company window moves on Enter in every mode, the employee window only editing
  std::function<bool()> editing;      // add or modify mode
  std::function<bool()> helperOn;     // the window's helper-input switch (StufSet9, CompSet9)
};

class FieldEntry : public QObject {
 public:
  FieldEntry(QObject* parent, EntryRules rules);
  void add(EntryBox box);
  const EntryBox* find(const QObject* box) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool keyPressed(const EntryBox& entry, int key, const QString& text);
  EntryRules rules_;
  std::vector<EntryBox> boxes_;
  std::vector<std::pair<const QObject*, size_t>> watched_;
};

// The helper inputs and look-ups the boxes share.

// The on-screen keypad for a box: true when the user confirmed it (the box then holds the edited text).
bool keypadInput(QLineEdit* box, int maxLength, bool digits);

// The county or city and district (M1 + M2 of MailNo) of a postcode; "" when the text is no number or the
// table has no such postcode.
QString postcodeArea(const QString& postcode);
// The postcode lookup: an address that does not already begin with the postcode's area becomes the area; the
// phone (when given and empty) takes the postcode's telephone area code, and the fax (when given and empty) then
// takes the phone's text. A database error is shown and leaves the boxes as they are.
void postcodeLookup(const QString& postcode, QLineEdit* address, QLineEdit* phone = nullptr, QLineEdit* fax = nullptr);

// The address builder (frmCusMail, registered by the customer subsystem): the chosen postcode and address, or
// nothing when it was cancelled or no builder is registered.
struct PickedAddress {
  QString postcode;
  QString address;
};
std::optional<PickedAddress> askAddress(const QString& postcode, const QString& address);

}  // namespace ganu::staff
