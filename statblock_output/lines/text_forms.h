#pragma once
// Stat-block texts put into the form a reader meets them in: superscript
// markers written out where no superscript can be shown.
#include <QString>

// Every "<sup>D</sup>" (tags in any case) written as " (D)".
QString MarkersInParentheses(const QString& text);
