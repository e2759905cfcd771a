#include "ganu/documents/DocumentDialogs.h"

#include <QPointer>

#include "ganu/core/Pictures.h"
#include "ganu/dialogs/DialogInputs.h"
#include "ganu/dialogs/frmPicVew.h"
#include "ganu/dialogs/frmPicVewP.h"
#include "ganu/documents/frmDDPsAm.h"
#include "ganu/master/partners/PartnerSide.h"
#include "ganu/master/partners/frmPartnerSel.h"
#include "ganu/master/staff/frmPark.h"
#include "ganu/master/staff/frmStufSel.h"

namespace ganu::documents {

namespace {

QPointer<dialogs::frmPicVew>& viewer() {
  static QPointer<dialogs::frmPicVew> open;
  return open;
}

DocumentDialogs realDialogs() {
  DocumentDialogs d;
  d.pickDate = dialogs::askDate;
  d.pickPhrase = dialogs::askPhrase;
  d.pickPartner = [](QWidget* parent, const QString& table) -> std::optional<CodeAndName> {
    partners::frmPartnerSel picker(partners::sideOf(table), parent);
    picker.exec();
    if (picker.FacNum.isEmpty()) return std::nullopt;
    return CodeAndName{picker.FacNum, picker.FacNa};
  };
  d.pickStaff = [](QWidget* parent) -> std::optional<CodeAndName> {
    staff::frmStufSel picker(parent);
    picker.exec();
    if (picker.SelStufName.isEmpty()) return std::nullopt;
    return CodeAndName{picker.SelStufName, picker.SelStufPName};
  };
  d.pickDepartment = [](QWidget* parent) -> std::optional<QString> {
    staff::frmPark picker(1, parent);
    picker.exec();
    if (picker.SelPkName.isEmpty()) return std::nullopt;
    return picker.SelPkName;
  };
  d.pickDepartmentEntry = [](QWidget* parent) -> std::optional<CodeAndName> {
    staff::frmPark picker(1, parent);
    picker.exec();
    if (picker.SelPkName.isEmpty()) return std::nullopt;
    return CodeAndName{picker.SelPkNum, picker.SelPkName};
  };
  // pickInvoiceNumber stays empty: the invoice-number window's part of the program sets it.
  d.listPriceDiscount = [](QWidget* parent, double listPrice) -> std::optional<DiscountResult> {
    frmDDPsAm dialog(parent);
    dialog.sPsAm = listPrice;
    dialog.exec();
    if (dialog.sPsAm2 == 0) return std::nullopt;
    return DiscountResult{dialog.sPsAm, dialog.sPsAm2};
  };
  d.paintSketch = [](QWidget* parent, const QString& code, int rowHeight) {
    dialogs::frmPicVewP painter(parent);
    painter.FileName = GetProductPicturePath(code);
    painter.PrtPicName = code;
    painter.SetLhw = qint16(rowHeight);
    painter.exec();
    return painter.HavSaveFile == -1;
  };
  d.viewPicture = [](QWidget*, const QString& code) {
    if (viewer()) viewer()->close();
    auto* view = new dialogs::frmPicVew;
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->setWindowFlag(Qt::WindowStaysOnTopHint);
    view->PRTName = code;
    view->OpenView = 1;
    viewer() = view;
    view->show();
  };
  d.pictureViewerOpen = [] { return viewer() && viewer()->OpenView == 1; };
  return d;
}

}  // namespace

DocumentDialogs& documentDialogs() {
  static DocumentDialogs dialogs = realDialogs();
  return dialogs;
}

DocumentDialogs setDocumentDialogs(DocumentDialogs dialogs) {
  DocumentDialogs before = documentDialogs();
  documentDialogs() = std::move(dialogs);
  return before;
}

}  // namespace ganu::documents
