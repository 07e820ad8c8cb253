#pragma once
// A tagged stat-block text as the plain view shows it.
#include <QString>

// Line-break tags ("<br>", "</p>") become line breaks, a superscript marker
// reads " (D)", every other tag goes and "&nbsp;" is a blank; without blanks
// or line breaks at either end.
QString PlainBlockText(const QString& tagged);
