#include "ganu/purchase/outsourcing/frmDEntImp.h"

#include "ganu/purchase/outsourcing/frmDEntImp_SET.h"

namespace ganu::outsourcing {

frmDEntImp::frmDEntImp(QWidget* parent) : OutsourcedWindow(OutsourcedKind::receipt(), parent) {
  setObjectName(QStringLiteral("frmDEntImp"));
  useSettingsDialog<frmDEntImp_SET>();
}

}  // namespace ganu::outsourcing
