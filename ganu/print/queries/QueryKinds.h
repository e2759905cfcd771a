#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "ganu/core/DocTables.h"
#include "ganu/print/queries/QueryBuilder.h"

// What the three query dialogs query, as data: the master tables of frmCusFind, the product table of frmPRTFind
// and the document kinds of frmDIMPFind, each with its settings keys, its database file, its period and the
// window that shows one of its records.
namespace ganu::queries {

enum class PeriodStyle { None, Date, Month };

// The per-user settings of one query: section and the keys of the field list, the shown list, the sort list,
// the stored widths and the use-widths flag.
struct QueryKeys {
  QString section;
  QString fields, shown, sort, widths, useWidths;
};

struct QueryKind {
  Variant variant = Variant::Master;
  QString table;         // STy: the master table, 產品, or the document's header table
  QString setTy;         // the prefix of its settings keys (empty for products)
  ConnectionMember database = nullptr;
  PeriodStyle period = PeriodStyle::None;
  int periodDays = 0;    // date periods: the from box shows today minus this many days
  QString recordWindow;  // the window a go-to opens by name
  QueryKeys keys() const;
  // The caption's head: "出貨單查詢", "產品查詢".
  QString captionHead() const;
  // The table of the quick pick: 0 customers (master), 2 products, 1 suppliers (documents).
  int quickPickList() const;
};

// The eight master tables, the product table and the thirty document kinds.
const std::vector<QueryKind>& masterKinds();
const QueryKind& productKind();
const std::vector<QueryKind>& documentKinds();
// The kind of a master table or of a document header table; null when the dialogs do not know it.
const QueryKind* findMasterKind(const QString& table);
const QueryKind* findDocumentKind(const QString& table);
// A master or document kind not in the tables (a caller's own table): the trade-document file, no period.
QueryKind otherKind(Variant variant, const QString& table, const QString& setTy);

}  // namespace ganu::queries
