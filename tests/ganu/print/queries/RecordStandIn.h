#pragma once
#include <QString>
#include <QWidget>

namespace ganu::queries::test {

// A record window standing in for a document or master window that is opened by its name: it remembers the
// record it was asked to show.
class RecordStandIn : public QWidget {
  Q_OBJECT

 public:
  static QString lastShown;
  Q_INVOKABLE void goToRecord(const QString& number);
};

}  // namespace ganu::queries::test
