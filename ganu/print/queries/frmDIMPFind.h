#pragma once
#include "ganu/print/queries/QueryDialog.h"

namespace ganu::queries {

// The document search of every document and finance window: a document kind (STy, its header table, joined with STy + "明細") searched by period and conditions.
class frmDIMPFind : public QueryDialog {
 public:
  explicit frmDIMPFind(QWidget* parent = nullptr) : QueryDialog(Variant::Document, parent) { setObjectName(QStringLiteral("frmDIMPFind")); }
};

}  // namespace ganu::queries
