#include "platform/richtext/rtf_reader.h"

#include "platform/richtext/rtf_tokens.h"

#include <QColor>
#include <QHash>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <utility>
#include <vector>

namespace rtf {

namespace {

// Windows-1252 bytes 0x80 to 0x9F; 0 where the code page has no character.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

QChar fromCp1252(int byte)
{
    if (byte >= 0x80 && byte < 0xA0 && Cp1252High[byte - 0x80])
        return QChar(Cp1252High[byte - 0x80]);
    return QChar(byte);
}

enum class Destination { Body, FontTable, ColourTable, Skip };

struct CharState {
    int font = -1; // -1: the default font
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal;
    int colour = 0;
    int highlight = 0;
    int unicodeSkip = 1;

    bool operator==(const CharState&) const = default;
};

struct Group {
    CharState chars;
    Destination destination = Destination::Body;
};

class Reader {
public:
    // The document must be empty, as clear() leaves it.
    explicit Reader(QTextDocument& document) : document_(document), cursor_(&document) {}

    void run(const QString& rtf)
    {
        // One edit: the document is laid out once, not after every piece.
        QTextCursor edit(&document_);
        edit.beginEditBlock();
        groups_.push_back({});
        Tokenizer tokens(rtf);
        Token token;
        Token following;
        for (bool more = tokens.next(token); more; token = following) {
            more = tokens.next(following);
            taking(token, more ? &following : nullptr);
        }
        setDefaultFont();
        edit.endEditBlock();
    }

private:
    // The default font (deff) at 8.5 points. Set before the first text too, so
    // a font table at the top costs no second layout of the whole document.
    void setDefaultFont()
    {
        QFont font(fontName(deff_).isEmpty() ? QString::fromLatin1(DefaultFontName) : fontName(deff_));
        font.setPointSizeF(8.5);
        if (font != document_.defaultFont())
            document_.setDefaultFont(font);
    }

    Group& group() { return groups_.back(); }
    CharState& chars() { return group().chars; }

    // Takes a token unless it is a character that a \\u skips; next is the
    // token after it, if any.
    void taking(const Token& token, const Token* next)
    {
        if (skipChars_ > 0 && (token.kind == Token::Symbol || token.kind == Token::Text)) {
            if (token.kind == Token::Text && token.text.size() > skipChars_) {
                Token rest = token;
                rest.text = rest.text.mid(skipChars_);
                skipChars_ = 0;
                take(rest, next);
            } else {
                skipChars_ = token.kind == Token::Text ? skipChars_ - int(token.text.size()) : skipChars_ - 1;
                skipChars_ = qMax(0, skipChars_);
            }
            return;
        }
        skipChars_ = 0;
        take(token, next);
    }

    void take(const Token& token, const Token* next)
    {
        switch (token.kind) {
        case Token::GroupStart:
            groups_.push_back(groups_.back());
            if (next && next->kind == Token::Symbol && next->word == u"*")
                group().destination = Destination::Skip;
            break;
        case Token::GroupEnd:
            if (group().destination == Destination::FontTable && !fontText_.isEmpty())
                endFontName();
            if (groups_.size() > 1)
                groups_.pop_back();
            break;
        case Token::Word:
            word(token);
            break;
        case Token::Symbol:
            symbol(token);
            break;
        case Token::Text:
            text(token.text);
            break;
        }
    }

    void word(const Token& t)
    {
        const QStringView w = t.word;
        const int n = t.param;
        const Destination d = group().destination;
        if (d == Destination::Skip)
            return;
        if (d == Destination::FontTable) {
            if (w == u"f")
                fontNumber_ = n;
            return;
        }
        if (d == Destination::ColourTable) {
            if (w == u"red")
                colour_.setRed(n);
            else if (w == u"green")
                colour_.setGreen(n);
            else if (w == u"blue")
                colour_.setBlue(n);
            colourSet_ = true;
            return;
        }
        static const QStringList skipped = {QStringLiteral("stylesheet"), QStringLiteral("info"),
                                            QStringLiteral("pict"),       QStringLiteral("header"),
                                            QStringLiteral("footer"),     QStringLiteral("object")};
        if (w == u"fonttbl") {
            group().destination = Destination::FontTable;
        } else if (w == u"colortbl") {
            group().destination = Destination::ColourTable;
            colours_.clear();
            formats_.clear();
        } else if (skipped.contains(w)) {
            group().destination = Destination::Skip;
        } else if (w == u"deff") {
            deff_ = n;
            formats_.clear();
        } else if (w == u"par") {
            paragraph();
        } else if (w == u"line") {
            text(QString(QChar::LineSeparator));
        } else if (w == u"tab") {
            text(QStringLiteral("\t"));
        } else if (w == u"pard") {
            inTableParagraph_ = false;
        } else if (w == u"plain") {
            const int skip = chars().unicodeSkip;
            chars() = CharState();
            chars().unicodeSkip = skip;
        } else if (w == u"f") {
            chars().font = n;
        } else if (w == u"fs") {
            chars().halfPoints = t.hasParam ? n : 24;
        } else if (w == u"b") {
            chars().bold = !t.hasParam || n != 0;
        } else if (w == u"i") {
            chars().italic = !t.hasParam || n != 0;
        } else if (w == u"ul") {
            chars().underline = !t.hasParam || n != 0;
        } else if (w == u"ulnone") {
            chars().underline = false;
        } else if (w == u"super") {
            chars().vertical = QTextCharFormat::AlignSuperScript;
        } else if (w == u"sub") {
            chars().vertical = QTextCharFormat::AlignSubScript;
        } else if (w == u"nosupersub") {
            chars().vertical = QTextCharFormat::AlignNormal;
        } else if (w == u"cf") {
            chars().colour = n;
        } else if (w == u"highlight" || w == u"cb") {
            chars().highlight = n;
        } else if (w == u"uc") {
            chars().unicodeSkip = qMax(0, n);
        } else if (w == u"u") {
            text(QString(QChar(static_cast<char16_t>(static_cast<unsigned short>(n)))));
            skipChars_ = chars().unicodeSkip;
        } else if (w == u"trowd") {
            cellCount_ = 0;
            tableBorder_ = false;
        } else if (w == u"cellx") {
            ++cellCount_;
        } else if (w.startsWith(QLatin1String("clbrdr"))) {
            tableBorder_ = true;
        } else if (w == u"intbl") {
            inTableParagraph_ = true;
            pendingParagraphs_ = 0;
        } else if (w == u"cell") {
            nextCell();
        } else if (w == u"row") {
            endRow();
        }
    }

    void symbol(const Token& t)
    {
        const Destination d = group().destination;
        if (d == Destination::Skip)
            return;
        if (t.word == u"'" && t.hasParam)
            text(QString(fromCp1252(t.param)));
        else if (t.word == u"~")
            text(QString(QChar(0x00A0)));
        else if (t.word == u"_")
            text(QString(QChar(0x2011)));
        else if (t.word == u"\\" || t.word == u"{" || t.word == u"}")
            text(t.word);
    }

    void text(QStringView piece)
    {
        switch (group().destination) {
        case Destination::Skip:
            return;
        case Destination::FontTable:
            for (const QChar c : piece) {
                if (c == u';')
                    endFontName();
                else
                    fontText_ += c;
            }
            return;
        case Destination::ColourTable:
            for (const QChar c : piece) {
                if (c != u';')
                    continue;
                colours_.push_back(colourSet_ ? colour_ : QColor());
                formats_.clear();
                colour_ = QColor(0, 0, 0);
                colourSet_ = false;
            }
            return;
        case Destination::Body:
            break;
        }
        if (document_.isEmpty())
            setDefaultFont();
        placeCursor();
        cursor_.insertText(piece.toString(), format());
    }

    void endFontName()
    {
        fonts_.insert(fontNumber_, fontText_.trimmed());
        fontText_.clear();
        formats_.clear();
    }

    QString fontName(int number) const { return fonts_.value(number); }

    // One format object for each state, so the document finds it among its
    // formats without working it out again.
    const QTextCharFormat& format()
    {
        const CharState& c = groups_.back().chars;
        for (const auto& [state, made] : formats_)
            if (state == c)
                return made;
        return formats_.emplace_back(c, makeFormat(c)).second;
    }

    QTextCharFormat makeFormat(const CharState& c) const
    {
        QTextCharFormat f;
        const QString family = fontName(c.font < 0 ? deff_ : c.font);
        if (!family.isEmpty())
            f.setFontFamilies({family});
        f.setFontPointSize(c.halfPoints / 2.0);
        f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(c.italic);
        f.setFontUnderline(c.underline);
        f.setVerticalAlignment(c.vertical);
        if (c.colour > 0 && c.colour < int(colours_.size()) && colours_[c.colour].isValid())
            f.setForeground(colours_[c.colour]);
        if (c.highlight > 0 && c.highlight < int(colours_.size()) && colours_[c.highlight].isValid())
            f.setBackground(colours_[c.highlight]);
        return f;
    }

    // A paragraph mark is kept back until more content follows, so a final
    // \par adds no empty paragraph and a mark between table rows none at all.
    void paragraph()
    {
        if (group().destination == Destination::Body)
            ++pendingParagraphs_;
    }

    // Puts the cursor where the next content goes: into the table while the
    // paragraph is in a table, after it otherwise.
    void placeCursor()
    {
        if (inTableParagraph_) {
            if (!table_)
                startTable();
            else if (rowEnded_)
                addRow();
            rowEnded_ = false;
            if (cellEnded_) {
                if (column_ >= table_->columns())
                    table_->appendColumns(1);
                cursor_ = table_->cellAt(row_, column_).firstCursorPosition();
                cellEnded_ = false;
            }
            if (cursor_.position() == table_->cellAt(row_, column_).firstPosition())
                pendingParagraphs_ = 0; // no empty lines at the top of a cell
        } else if (table_) {
            cursor_ = table_->lastCursorPosition();
            cursor_.movePosition(QTextCursor::NextBlock);
            table_ = nullptr;
        }
        for (; pendingParagraphs_ > 0; --pendingParagraphs_)
            cursor_.insertBlock(QTextBlockFormat(), format());
    }

    void startTable()
    {
        if (pendingParagraphs_ > 0 || cursor_.block().length() > 1)
            cursor_.insertBlock(QTextBlockFormat(), format());
        pendingParagraphs_ = 0;
        QTextTableFormat tableFormat;
        tableFormat.setBorder(tableBorder_ ? 1 : 0);
        tableFormat.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        tableFormat.setCellSpacing(0);
        tableFormat.setCellPadding(2);
        table_ = cursor_.insertTable(1, qMax(1, cellCount_), tableFormat);
        row_ = 0;
        column_ = 0;
        cellEnded_ = false;
        cursor_ = table_->cellAt(0, 0).firstCursorPosition();
    }

    void addRow()
    {
        table_->appendRows(1);
        ++row_;
        column_ = 0;
        cellEnded_ = true;
    }

    // The cursor moves on when the next cell's content arrives.
    void nextCell()
    {
        if (group().destination != Destination::Body)
            return;
        inTableParagraph_ = true;
        placeCursor();
        pendingParagraphs_ = 0;
        ++column_;
        cellEnded_ = true;
    }

    void endRow()
    {
        if (!table_ || group().destination != Destination::Body)
            return;
        rowEnded_ = true;
        inTableParagraph_ = false;
        pendingParagraphs_ = 0;
    }

    QTextDocument& document_;
    QTextCursor cursor_;
    std::vector<Group> groups_;
    QHash<int, QString> fonts_;
    int fontNumber_ = 0;
    QString fontText_;
    int deff_ = 0;
    std::vector<QColor> colours_;
    QColor colour_{0, 0, 0};
    bool colourSet_ = false;
    std::vector<std::pair<CharState, QTextCharFormat>> formats_;
    int skipChars_ = 0;
    int pendingParagraphs_ = 0;
    bool inTableParagraph_ = false;
    int cellCount_ = 0;
    bool tableBorder_ = false;
    QTextTable* table_ = nullptr;
    int row_ = 0;
    int column_ = 0;
    bool rowEnded_ = false;
    bool cellEnded_ = false;
};

} // namespace

void read(const QString& rtf, QTextDocument& document)
{
    document.clear();
    readIntoCleared(rtf, document);
}

void readIntoCleared(const QString& rtf, QTextDocument& document) { Reader(document).run(rtf); }

} // namespace rtf
