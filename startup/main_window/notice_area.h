#pragma once
// The notice label QualityLabel breaks its text into lines and grows to show
// it; while it shows, the list of generated characters below it moves down
// to make room, keeping two rows, and moves back when the label hides. A
// text longer than that room shows the lines that fit, the last ending in
// "…", and the whole text in the label's tooltip.
#include <QString>

class QFontMetrics;
class QXMain;

void KeepNoticeReadable(QXMain& window);

// The longest start of text that, with "…" after it, wraps at width pixels
// into at most height pixels; "…" alone when no start does.
QString ShortenedToFit(const QString& text, const QFontMetrics& metrics, int width, int height);
