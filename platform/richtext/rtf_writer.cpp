#include "platform/richtext/rtf_writer.h"

#include "platform/richtext/rtf_tokens.h"

#include <QColor>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <optional>
#include <vector>

namespace rtf {

namespace {

constexpr int CellWidth = 2952; // twips per table column

struct RunState {
    int font = 0;
    int halfPoints = 17;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal;
    int colour = 0;
    int highlight = 0;
};

class Writer {
public:
    explicit Writer(const QTextDocument& document) : document_(document), defaultFont_(document.defaultFont())
    {
        fonts_ << QString::fromLatin1(DefaultFontName);
    }

    QString run()
    {
        body_.reserve(document_.characterCount() * 2);
        writeFrame(document_.rootFrame());
        switchTo(RunState());
        body_ += QStringLiteral("\\par }");
        QString rtf = header(); // the body goes in once: it is long
        const QLatin1StringView view("\\viewkind4\\uc1\\pard\\tx0\\lang1033\\fs17 ");
        rtf.reserve(rtf.size() + view.size() + body_.size());
        rtf += view;
        rtf += body_;
        return rtf;
    }

private:
    QString header() const
    {
        QString text = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl");
        for (int i = 0; i < fonts_.size(); ++i)
            text += QStringLiteral("{\\f%1\\fnil\\fcharset0 %2;}").arg(i).arg(escapeText(fonts_[i]));
        text += QStringLiteral("}\r\n{\\colortbl ;");
        for (const QColor& c : colours_)
            text += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
        return text + QStringLiteral("}\r\n");
    }

    // Paragraph marks go between paragraphs; the last one is the document's "\par }".
    void endParagraph()
    {
        if (paragraphOpen_)
            body_ += QStringLiteral("\\par\r\n");
        paragraphOpen_ = true;
    }

    void writeFrame(QTextFrame* frame)
    {
        for (auto it = frame->begin(); !it.atEnd(); ++it) {
            if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
                writeTable(table);
            } else if (it.currentFrame()) {
                writeFrame(it.currentFrame());
            } else {
                endParagraph();
                writeBlock(it.currentBlock());
            }
        }
    }

    void writeTable(QTextTable* table)
    {
        const bool border = table->format().border() > 0;
        endParagraph();
        paragraphOpen_ = false;
        for (int row = 0; row < table->rows(); ++row) {
            body_ += QStringLiteral("\\trowd\\trgaph108\\trleft-108");
            for (int column = 1; column <= table->columns(); ++column) {
                if (border)
                    body_ += QStringLiteral("\\clbrdrt\\brdrw15\\brdrs\\clbrdrl\\brdrw15\\brdrs"
                                            "\\clbrdrb\\brdrw15\\brdrs\\clbrdrr\\brdrw15\\brdrs");
                body_ += QStringLiteral("\\cellx%1").arg(CellWidth * column);
            }
            body_ += QStringLiteral("\\pard\\intbl");
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                bool first = true;
                for (auto it = cell.begin(); !it.atEnd(); ++it) {
                    if (!it.currentBlock().isValid())
                        continue;
                    if (!first)
                        body_ += QStringLiteral("\\par ");
                    first = false;
                    writeBlock(it.currentBlock());
                }
                body_ += QStringLiteral("\\cell ");
            }
            body_ += QStringLiteral("\\row\r\n");
        }
        body_ += QStringLiteral("\\pard ");
    }

    void writeBlock(const QTextBlock& block)
    {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            switchTo(stateOf(fragment));
            appendText(fragment.text());
        }
    }

    // Runs of printable ASCII go in whole; other characters one by one.
    void appendText(const QString& text)
    {
        const auto plain = [](QChar c) {
            return c.unicode() >= 0x20 && c.unicode() < 0x80 && c != u'\\' && c != u'{' && c != u'}';
        };
        for (qsizetype i = 0; i < text.size();) {
            qsizetype end = i;
            while (end < text.size() && plain(text[end]))
                ++end;
            if (end > i) {
                body_ += QStringView(text).sliced(i, end - i);
                i = end;
                continue;
            }
            const QChar c = text[i++];
            if (c == QChar::LineSeparator)
                body_ += QLatin1String("\\line ");
            else if (c == u'\t')
                body_ += QLatin1String("\\tab ");
            else if (c.unicode() == 0x00A0)
                body_ += QLatin1String("\\~");
            else if (c != QChar::ObjectReplacementCharacter)
                appendEscaped(body_, c);
        }
    }

    // Worked out once for each of the document's formats.
    const RunState& stateOf(const QTextFragment& fragment)
    {
        const int index = fragment.charFormatIndex();
        if (index >= int(states_.size()))
            states_.resize(index + 1);
        if (!states_[index])
            states_[index] = stateOf(fragment.charFormat());
        return *states_[index];
    }

    RunState stateOf(const QTextCharFormat& f)
    {
        RunState s;
        const QStringList families = f.fontFamilies().toStringList();
        const QString family = families.isEmpty() ? defaultFont_.family() : families.first();
        s.font = indexOf(fonts_, family);
        const double points = f.fontPointSize() > 0 ? f.fontPointSize() : defaultFont_.pointSizeF();
        s.halfPoints = points > 0 ? qRound(points * 2) : 17;
        s.bold = f.fontWeight() >= QFont::DemiBold;
        s.italic = f.fontItalic();
        s.underline = f.fontUnderline();
        s.vertical = f.verticalAlignment();
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
            s.colour = colourNumber(f.foreground().color());
        if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
            s.highlight = colourNumber(f.background().color());
        return s;
    }

    static int indexOf(QStringList& list, const QString& name)
    {
        int i = list.indexOf(name);
        if (i < 0) {
            list << name;
            i = list.size() - 1;
        }
        return i;
    }

    int colourNumber(const QColor& colour)
    {
        const QColor plain = QColor(colour.red(), colour.green(), colour.blue());
        for (std::size_t i = 0; i < colours_.size(); ++i)
            if (colours_[i] == plain)
                return int(i) + 1;
        colours_.push_back(plain);
        return int(colours_.size());
    }

    // Writes the control words that take the current state to s, and a blank after them.
    void switchTo(const RunState& s)
    {
        const qsizetype before = body_.size();
        const auto number = [this](QLatin1StringView word, int value) {
            body_ += word;
            body_ += QString::number(value);
        };
        if (s.font != state_.font)
            number(QLatin1StringView("\\f"), s.font);
        if (s.halfPoints != state_.halfPoints)
            number(QLatin1StringView("\\fs"), s.halfPoints);
        if (s.bold != state_.bold)
            body_ += s.bold ? QLatin1StringView("\\b") : QLatin1StringView("\\b0");
        if (s.italic != state_.italic)
            body_ += s.italic ? QLatin1StringView("\\i") : QLatin1StringView("\\i0");
        if (s.underline != state_.underline)
            body_ += s.underline ? QLatin1StringView("\\ul") : QLatin1StringView("\\ulnone");
        if (s.vertical != state_.vertical) {
            if (s.vertical == QTextCharFormat::AlignSuperScript)
                body_ += QLatin1StringView("\\super");
            else if (s.vertical == QTextCharFormat::AlignSubScript)
                body_ += QLatin1StringView("\\sub");
            else
                body_ += QLatin1StringView("\\nosupersub");
        }
        if (s.colour != state_.colour)
            number(QLatin1StringView("\\cf"), s.colour);
        if (s.highlight != state_.highlight)
            number(QLatin1StringView("\\highlight"), s.highlight);
        state_ = s;
        if (body_.size() > before)
            body_ += u' ';
    }

    const QTextDocument& document_;
    const QFont defaultFont_;
    std::vector<std::optional<RunState>> states_; // by format index
    QStringList fonts_;
    std::vector<QColor> colours_;
    RunState state_;
    QString body_;
    bool paragraphOpen_ = false;
};

} // namespace

QString write(const QTextDocument& document) { return Writer(document).run(); }

} // namespace rtf
