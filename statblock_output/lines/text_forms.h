#pragma once
// Stat-block texts put into the form a reader meets them in: lower-cased
// lines that keep their rule abbreviations, and superscript markers written
// out where no superscript can be shown.
#include <QString>

// The text in lower case, except the abbreviations AC, DC, SR, DR and HD, roman
// numerals ("summon monster III"), and a size word or a marker letter standing
// alone in parentheses ("wild shape (Huge)", "heal (D)").
QString LowerCaseKeepingTerms(const QString& text);

// Every "<sup>D</sup>" (tags in any case) written as " (D)".
QString MarkersInParentheses(const QString& text);
