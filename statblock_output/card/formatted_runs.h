#pragma once
// The caption of a formatted label cut into styled runs: tags "<b>", "<i>",
// "<u>", "<s>" (and their closing forms), "<c=N>", "</c>" and "<br>" in any
// case; any other text is printed. The runs are then wrapped at blanks to a
// width.
#include "platform/vb/vb_rules.h"

#include <QString>
#include <functional>
#include <vector>

struct FormattedRun {
    QString Text;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikeout = false;
    bool NewLine = false; // the run starts a new line
    vb::Long Color = 0;   // a plain colour, 0x00BBGGRR
};

struct TagInfo {
    enum Kind { None = 1, Bold, Italic, Underline, Strikeout, Color, LineBreak };
    int Kind = None;
    QString Value; // "True"/"False", the colour number or "-1", empty for a line break
    int Start = 0; // positions of "<" and ">", from 1
    int End = 0;
};

// The first tag of text.
TagInfo FindNextTag(const QString& text);

// The runs of a caption; style supplies the starting switches and the base colour.
std::vector<FormattedRun> BuildRuns(const QString& caption, const FormattedRun& style);

// Width of a text in the label's font with the given bold and italic switches.
using TextWidth = std::function<double(const QString& text, bool bold, bool italic)>;

// The marker of a split where not even the first word fits.
inline const QString NoWordFits = QStringLiteral("novyradek");

struct RunSplit {
    QString first;
    QString second;
    QString marker; // empty, or NoWordFits
};
// Splits text at the last blank before which it still fits into room.
RunSplit SplitRunText(const QString& text, double room, bool bold, bool italic, const TextWidth& width);

// Breaks the runs into lines no wider than width where blanks allow.
void WrapRuns(std::vector<FormattedRun>& runs, double width, const TextWidth& textWidth);

// Number of printed lines: one, plus one for every later run that starts a line.
int LineCount(const std::vector<FormattedRun>& runs);
