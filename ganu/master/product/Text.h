#pragma once
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <QStringList>

#include "platform/text/Literal.h"

namespace ganu::product {

using text::u;

// Texts as one JSON array, the parameter of a json_each join: one statement reads what a list of codes names,
// each result row carrying the index of its code in the list (json_each's key).
inline QString jsonList(const QStringList& texts) {
  return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact));
}

}  // namespace ganu::product
