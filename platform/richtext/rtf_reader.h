#pragma once
// Reads RTF into a text document: paragraphs, tables, fonts, sizes, colours,
// highlights, bold, italic, underline, super- and subscript, \'hh and \uN
// characters. Destinations it does not know are skipped.
#include <QString>

class QTextDocument;

namespace rtf {

// Replaces the document's contents. The default font becomes the RTF's
// default font (\deff) at 8.5 points.
void read(const QString& rtf, QTextDocument& document);
// The same for a document that clear() has just emptied.
void readIntoCleared(const QString& rtf, QTextDocument& document);

} // namespace rtf
