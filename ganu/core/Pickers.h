#pragma once
#include <QString>
#include <memory>

namespace ganu {

// What the product lookup of a detail grid needs of the two product pickers, which live in the product
// subsystems above the common services. The main program registers the real windows at start-up; tests register
// scripted ones.

// Products whose code (byCode) or name holds `text` anywhere. The text is matched literally: quotes, "%" and
// "_" are plain characters. productFilterCondition (ProductLookup.h) turns it into SQL with a bound value.
struct ProductTextFilter {
  bool byCode = true;
  QString text;
};

// The product picker "產品列表": one modeless window that writes the user's picks into the detail grid of the
// document window that opened it.
class ProductPicker {
 public:
  virtual ~ProductPicker() = default;
  // The document kind the opening window gave the picker; "堪退" for the defective-goods return, where stock
  // means the defective stock and specifications are not offered.
  virtual QString startMe() const = 0;
  // The window opening the picker names itself: its kind (where the picks go) and, for a document, its partner.
  virtual void setCaller(const QString& startMe, const QString& partnerName) = 0;
  // Lists only the products that also match the filter, and shows the window modeless and topmost without moving
  // or resizing it. Returns at once; the picker fills the grid itself when the user confirms.
  virtual void showFiltered(const ProductTextFilter& filter) = 0;
};

// The specification picker "產品多種規格選取", shown modally.
class SpecPicker {
 public:
  virtual ~SpecPicker() = default;
  // Lists the product (entry 0 of the product pick: name, stock, price, cost) and its specifications. On
  // "確 定 選 取" it writes one product-pick entry per ticked line from entry 0 (code `productCode`, name or
  // name + gSpecMark + specification, stock, unit `unit`, price, cost) and sets gPickCnt to their number;
  // loading it and cancelling set gPickCnt to 0.
  virtual void pick(const QString& productCode, const QString& unit) = 0;
};

struct Pickers {
  std::shared_ptr<ProductPicker> productPicker;  // null: none registered, a lookup of several products shows nothing
  std::shared_ptr<SpecPicker> specPicker;        // null: none registered, nothing is picked
};

// The registered pickers of the running program.
Pickers& pickers();
// Registers the pickers; returns the ones registered before.
Pickers setPickers(Pickers p);

// Registers pickers for the lifetime of the scope, then restores the earlier ones (tests).
class PickersScope {
 public:
  explicit PickersScope(Pickers p) : previous_(setPickers(std::move(p))) {}
  ~PickersScope() { setPickers(std::move(previous_)); }
  PickersScope(const PickersScope&) = delete;
  PickersScope& operator=(const PickersScope&) = delete;

 private:
  Pickers previous_;
};

}  // namespace ganu
