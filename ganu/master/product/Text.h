#pragma once
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <QStringList>

namespace ganu::product {

// A text of the program's own, written in UTF-8 in the source.
inline QString u(const char* text) { return QString::fromUtf8(text); }

// Texts as one JSON array, the parameter of a json_each join: one statement reads what a list of codes names,
// each result row carrying the index of its code in the list (json_each's key).
inline QString jsonList(const QStringList& texts) {
  return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact));
}

}  // namespace ganu::product
