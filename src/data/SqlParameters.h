#pragma once

#include <QString>

#include <functional>

namespace SqlParameters {

// Calls `found` with the position and length of every named parameter
// (":name") of a statement, in order; quoted text, bracketed names,
// comments and "::" casts are skipped.
void forEach(const QString& sql, const std::function<void(qsizetype at, qsizetype length)>& found);

} // namespace SqlParameters
