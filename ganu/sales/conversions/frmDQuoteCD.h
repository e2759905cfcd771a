#pragma once
#include "ganu/sales/conversions/LineConversionDialog.h"

namespace ganu::sales::conversions {

// "報價單轉單": the stored quotation (property quoteNo, set after CDType) as a new customer order. Lists the
// quotation's lines, every one marked, and on OK converts the stored quotation in one run: the order and the
// quotation's mark of it. ALShake: 2 from the opening and after Cancel, 0 after a conversion.
class frmDQuoteCD : public LineConversionDialog {
  Q_OBJECT
  Q_PROPERTY(QString CDType MEMBER CDType)
  Q_PROPERTY(QString quoteNo READ quoteNo WRITE setQuoteNo)

 public:
  explicit frmDQuoteCD(QWidget* parent = nullptr);
  ~frmDQuoteCD() override;

  QString CDType;
  QString quoteNo() const { return quoteNo_; }
  void setQuoteNo(const QString& number);
  // OK: converts and closes, or says why not and stays open.
  void convert();

 private:
  QString quoteNo_;
};

}  // namespace ganu::sales::conversions
