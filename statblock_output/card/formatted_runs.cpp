#include "statblock_output/card/formatted_runs.h"

namespace {

bool tagSwitch(const QString& tag, const QString& name, QString& value)
{
    if (tag == u'<' + name + u'>')
        value = QStringLiteral("True");
    else if (tag == QStringLiteral("</") + name + u'>')
        value = QStringLiteral("False");
    else
        return false;
    return true;
}

// The kind and value of one tag text ("<...>", lower case); None when it is no tag.
TagInfo classify(const QString& tag)
{
    TagInfo info;
    static const std::pair<const char*, int> switches[] = {
        {"b", TagInfo::Bold}, {"i", TagInfo::Italic}, {"u", TagInfo::Underline}, {"s", TagInfo::Strikeout}};
    for (const auto& [name, kind] : switches)
        if (tagSwitch(tag, QLatin1String(name), info.Value)) {
            info.Kind = kind;
            return info;
        }
    if (tag == QStringLiteral("<br>")) {
        info.Kind = TagInfo::LineBreak;
    } else if (tag == QStringLiteral("</c>")) {
        info.Kind = TagInfo::Color;
        info.Value = QStringLiteral("-1");
    } else if (tag.startsWith(QStringLiteral("<c="))) {
        const QString number = tag.mid(3, tag.size() - 4);
        const std::optional<double> value = vb::parseNumber(number);
        if (value && *value >= -2147483648.5 && *value < 2147483647.5) {
            info.Kind = TagInfo::Color;
            info.Value = number;
        }
    }
    return info;
}

void applyTag(FormattedRun& run, const TagInfo& tag, vb::Long baseColor)
{
    const bool on = tag.Value == QStringLiteral("True");
    switch (tag.Kind) {
    case TagInfo::Bold: run.Bold = on; break;
    case TagInfo::Italic: run.Italic = on; break;
    case TagInfo::Underline: run.Underline = on; break;
    case TagInfo::Strikeout: run.Strikeout = on; break;
    case TagInfo::Color:
        run.Color = tag.Value == QStringLiteral("-1") ? baseColor : vb::CLng(tag.Value);
        break;
    case TagInfo::LineBreak: run.NewLine = true; break;
    default: break;
    }
}

// Position (from 1) of the next blank after position from, or length + 1.
int nextBlank(const QString& text, int from)
{
    const qsizetype at = text.indexOf(u' ', from);
    return at < 0 ? static_cast<int>(text.size()) + 1 : static_cast<int>(at) + 1;
}

QString trimLeft(const QString& text) { return vb::LTrim(text); }

} // namespace

TagInfo FindNextTag(const QString& text)
{
    qsizetype open = -1;
    while ((open = text.indexOf(u'<', open + 1)) >= 0) {
        const qsizetype close = text.indexOf(u'>', open);
        if (close < 0)
            break;
        TagInfo info = classify(text.mid(open, close - open + 1).toLower());
        if (info.Kind != TagInfo::None) {
            info.Start = static_cast<int>(open) + 1;
            info.End = static_cast<int>(close) + 1;
            return info;
        }
    }
    return {};
}

std::vector<FormattedRun> BuildRuns(const QString& caption, const FormattedRun& style)
{
    std::vector<FormattedRun> runs{style};
    runs[0].Text = caption;
    runs[0].NewLine = true;
    std::size_t current = 0;
    TagInfo tag = FindNextTag(caption);
    while (tag.Kind != TagInfo::None) {
        FormattedRun& run = runs[current];
        const QString before = run.Text.left(tag.Start - 1);
        const QString after = run.Text.mid(tag.End);
        if (vb::Trim(before).isEmpty() && tag.Kind != TagInfo::LineBreak) {
            if (current > 0)
                runs[current - 1].Text += before;
            run.Text = after;
            applyTag(run, tag, style.Color);
        } else {
            run.Text = before;
            FormattedRun next = run;
            next.Text = after;
            next.NewLine = false;
            applyTag(next, tag, style.Color);
            runs.push_back(next);
            ++current;
        }
        tag = FindNextTag(runs[current].Text);
    }
    return runs;
}

RunSplit SplitRunText(const QString& text, double room, bool bold, bool italic, const TextWidth& width)
{
    const int end = static_cast<int>(text.size()) + 1;
    int a = nextBlank(text, 0);
    int b = a == end ? end : nextBlank(text, a);
    while (a != end) {
        const QString shortPrefix = text.left(a - 1);
        const QString longPrefix = text.left(b - 1);
        if (width(shortPrefix, bold, italic) <= room && width(longPrefix, bold, italic) > room)
            return {vb::RTrim(shortPrefix), trimLeft(text.mid(a)), QString()};
        a = b;
        b = a == end ? end : nextBlank(text, a);
    }
    const qsizetype blank = text.indexOf(u' ');
    if (blank < 0)
        return {QString(), QString(), NoWordFits};
    return {text.left(blank), trimLeft(text.mid(blank + 1)), NoWordFits};
}

void WrapRuns(std::vector<FormattedRun>& runs, double width, const TextWidth& textWidth)
{
    double x = 0;
    std::size_t i = 0;
    while (i < runs.size()) {
        FormattedRun& run = runs[i];
        if (run.NewLine)
            x = 0;
        const double runWidth = textWidth(run.Text, run.Bold, run.Italic);
        x += runWidth;
        if (x <= width) {
            ++i;
            continue;
        }
        const double room = vb::roundHalfEven(width - (x - runWidth));
        const RunSplit split = SplitRunText(run.Text, room, run.Bold, run.Italic, textWidth);
        if (vb::Trim(split.first).isEmpty()) {
            if (!run.NewLine) {
                run.NewLine = true; // examined again on a line of its own
                continue;
            }
            if (i + 1 == runs.size())
                return;
            runs[i + 1].NewLine = true;
            ++i;
            continue;
        }
        if (split.marker == NoWordFits && !run.NewLine) {
            run.NewLine = true; // moves whole, blanks and all
            continue;
        }
        FormattedRun rest = run;
        run.Text = split.first;
        rest.Text = split.second;
        rest.NewLine = true;
        runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(i) + 1, rest);
        ++i;
    }
}

int LineCount(const std::vector<FormattedRun>& runs)
{
    int lines = 1;
    for (std::size_t i = 1; i < runs.size(); ++i)
        lines += runs[i].NewLine ? 1 : 0;
    return lines;
}
