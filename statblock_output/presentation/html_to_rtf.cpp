#include "statblock_output/presentation/html_to_rtf.h"

#include "platform/vb/vb_rules.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace {

struct ConversionFailed {};

const QString CrLf = QStringLiteral("\r\n");

// The fixed codes of tags, compared after upper-casing.
QString tagCode(const QString& tag)
{
    static const QHash<QString, QString> codes = {
        {QStringLiteral("<SUP>"), QStringLiteral("\\super")},  {QStringLiteral("</SUP>"), QStringLiteral("\\nosupersub")},
        {QStringLiteral("<B>"), QStringLiteral("\\b1")},        {QStringLiteral("</B>"), QStringLiteral("\\b0")},
        {QStringLiteral("<I>"), QStringLiteral("\\i1")},        {QStringLiteral("</I>"), QStringLiteral("\\i0")},
        {QStringLiteral("<U>"), QStringLiteral("\\ul1")},       {QStringLiteral("</U>"), QStringLiteral("\\ul0")},
        {QStringLiteral("<TR>"), QStringLiteral("\\intbl")},    {QStringLiteral("</TR>"), QStringLiteral("\\row")},
        {QStringLiteral("</TD>"), QStringLiteral("\\cell ")},   {QStringLiteral("<BR>"), CrLf + QStringLiteral("\\par ")},
        {QStringLiteral("</P>"), CrLf + QStringLiteral("\\par ")},
    };
    return codes.value(tag);
}

// A value that runs from just after text to the next blank, else to the next ">".
QString valueAfter(const QString& tag, int start)
{
    int end = tag.indexOf(u' ', start);
    if (end < 0)
        end = tag.indexOf(u'>', start);
    if (end < 0)
        end = tag.size();
    return tag.mid(start, end - start);
}

// The value of an attribute, quotes removed; null when the tag lacks it.
QString attribute(const QString& tag, QLatin1StringView name)
{
    const int at = tag.indexOf(name);
    if (at < 0)
        return QString();
    return valueAfter(tag, at + name.size()).remove(u'"');
}

// Two characters of a colour code read as hexadecimal; 0 when they are not.
int hexPair(const QString& code, int from)
{
    const QString pair = code.mid(from, 2);
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]+$"));
    return hex.match(pair).hasMatch() ? pair.toInt(nullptr, 16) : 0;
}

// A table number: a plain whole number or the conversion fails.
long tableNumber(const QString& tag, const QString& name)
{
    const int at = tag.indexOf(name);
    if (at < 0)
        return 0;
    const QString value = valueAfter(tag, at + name.size() + 1);
    static const QRegularExpression whole(QStringLiteral("^-?[0-9]+$"));
    if (!whole.match(value).hasMatch())
        throw ConversionFailed();
    return vb::CInt(value);
}

class Converter {
public:
    explicit Converter(QString text) : text_(std::move(text)) {}

    QString run()
    {
        normalise();
        body_.reserve(text_.size() * 2);
        int pos = 0;
        for (int step = 0; step < text_.size(); ++step) {
            const int open = text_.indexOf(u'<', pos);
            if (open < 0)
                break;
            const int close = text_.indexOf(u'>', open);
            if (close < 0)
                throw ConversionFailed();
            const QString tag = text_.mid(open, close - open + 1).toUpper();
            body_ += tagCode(tag);
            if (tag == u"</FONT>") {
                body_ += QStringLiteral("\\plain\\cf1");
                closed_ = true;
            }
            if (tag.startsWith(QLatin1String("<TABLE")))
                body_ += QStringLiteral("\\plain") + rowDefinition(tag, open);
            if (tag.contains(QLatin1String("FONT")) && tag[1] != u'/')
                fontRules(tag);
            attributeRules(tag);
            const int next = text_.indexOf(u'<', close);
            if (next < 0)
                break;
            appendPiece(QStringView(text_).sliced(close + 1, next - close - 1));
            pos = next;
        }
        return document();
    }

private:
    void normalise()
    {
        text_.replace(QStringLiteral("<STRONG>"), QStringLiteral("<B>"));
        text_.replace(QStringLiteral("</STRONG>"), QStringLiteral("</B>"));
        text_.replace(QStringLiteral("<EM>"), QStringLiteral("<I>"));
        text_.replace(QStringLiteral("</EM>"), QStringLiteral("</I>"));
        text_.replace(CrLf, QStringLiteral("<br>"));
    }

    static int lookup(QStringList& table, const QString& value)
    {
        const int at = table.indexOf(value);
        if (at >= 0)
            return at;
        table << value;
        return int(table.size()) - 1;
    }

    void fontRules(const QString& tag)
    {
        closed_ = false;
        const int faceAt = tag.indexOf(QLatin1String("FACE="));
        faceFlag_ = faceAt >= 0;
        if (faceFlag_) {
            const int start = faceAt + 5;
            int end = tag.indexOf(u'"', start + 1);
            if (end < 0)
                end = tag.indexOf(u' ', start);
            if (end < 0)
                end = tag.indexOf(u'>', start);
            const QString face = tag.mid(start, end - start).remove(u'"');
            if (!face.isEmpty()) {
                if (fonts_.indexOf(face) < 0 && defaultFace_.isEmpty())
                    defaultFace_ = face;
                if (fonts_.indexOf(face) < 0 && fonts_.size() == 1)
                    fonts_ << QString() << QString(); // faces from tags start at 3
                body_ += QStringLiteral("\\f%1").arg(lookup(fonts_, face));
            }
        }
        const QString size = attribute(tag, QLatin1StringView("SIZE="));
        if (!size.isEmpty()) {
            static const QHash<QString, int> named = {{"1", 15}, {"2", 20}, {"3", 24}, {"4", 27},
                                                      {"5", 36}, {"6", 48}, {"7", 72}};
            if (named.contains(size))
                size_ = named.value(size);
            else
                size_ = vb::toInteger(vb::roundHalfEven(vb::CDbl(size) * 10) / 10 * 2);
        }
        const QString colour = attribute(tag, QLatin1StringView("COLOR=")).remove(u'#');
        if (!colour.isEmpty())
            body_ += QStringLiteral("\\cf%1").arg(lookup(colours_, colour) + 1);
    }

    void attributeRules(const QString& tag)
    {
        for (const char* name : {"STYLE=\"BACKGROUND-COLOR:", "BACK=", "BGCOLOR="}) {
            QString colour = attribute(tag, QLatin1StringView(name));
            colour.remove(u' ').remove(u'#');
            if (!colour.isEmpty())
                body_ += QStringLiteral("\\highlight%1").arg(lookup(colours_, colour) + 1);
        }
        const int href = tag.indexOf(QLatin1String("HREF="));
        if (href < 0)
            return;
        const int open = tag.indexOf(u'"', href + 5);
        const int close = open < 0 ? -1 : tag.indexOf(u'"', open + 1);
        if (close < 0)
            return;
        const QString address = tag.mid(open + 1, close - open - 1);
        if (!address.isEmpty())
            body_ += QStringLiteral("\\ul1\\cf%1<%2>\\ul0").arg(lookup(colours_, QStringLiteral("0000ff")) + 1).arg(address.toLower());
    }

    QString rowDefinition(const QString& tag, int open) const
    {
        const int end = text_.indexOf(QLatin1String("</TABLE>"), open);
        if (end < 0)
            throw ConversionFailed();
        const QString table = text_.mid(open, end + 8 - open);
        tableNumber(tag, QStringLiteral("CELLSPACING"));
        tableNumber(tag, QStringLiteral("CELLPADDING"));
        const long border = tableNumber(tag, QStringLiteral("BORDER"));
        const int rows = int(table.count(QLatin1String("<TR>")));
        if (rows == 0)
            throw ConversionFailed();
        const int cells = vb::toInteger(double(table.count(QLatin1String("<TD>"))) / rows);
        QString definition = QStringLiteral("\\trowd\\trgaph108\\trleft-108");
        for (const char* side : {"t", "l", "b", "r"})
            definition += QStringLiteral("\\trbrdr%1\\brdrs\\brdrw%2 ").arg(QLatin1String(side)).arg(border);
        for (long k = 1; k <= cells; ++k)
            definition += QStringLiteral("\\clbrdrt\\brdrw15\\brdrs\\clbrdrl\\brdrw15\\brdrs\\clbrdrb\\brdrw15\\brdrs"
                                         "\\clbrdrr\\brdrw15\\brdrs\\cellx%1")
                              .arg(2952 * k);
        return definition + QStringLiteral("\\pard");
    }

    void appendPiece(QStringView piece)
    {
        if (piece.isEmpty())
            return;
        if (!faceFlag_ && closed_)
            body_ += QStringLiteral("\\f%1").arg(qMax(0, fonts_.indexOf(defaultFace_)));
        body_ += QLatin1StringView("\\fs");
        body_ += QString::number(size_);
        body_ += u' ';
        const auto special = [](QChar c) { return c == u'\\' || c == u'{' || c == u'}' || c == u'&'; };
        if (std::none_of(piece.begin(), piece.end(), special)) {
            body_ += piece;
            return;
        }
        QString escaped = piece.toString();
        escaped.replace(u'\\', QStringLiteral("\\\\"));
        escaped.replace(u'{', QStringLiteral("\\{"));
        escaped.replace(u'}', QStringLiteral("\\}"));
        escaped.replace(QStringLiteral("&nbsp;"), QStringLiteral("\\~"));
        body_ += escaped;
    }

    QString document() const
    {
        QString fonts = QStringLiteral("\\deff0{\\fonttbl");
        for (int i = 0; i < fonts_.size(); ++i)
            fonts += QStringLiteral("{\\f%1\\fnil\\fcharset0 %2;}").arg(i).arg(fonts_[i]);
        fonts += u'}';
        QString colours = QStringLiteral("{\\colortbl ;");
        for (const QString& code : colours_)
            colours += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(hexPair(code, 0)).arg(hexPair(code, 2)).arg(hexPair(code, 4));
        colours += u'}';
        const QLatin1StringView start("{\\rtf1\\ansi");
        const QLatin1StringView paragraph("\\pard\\plain\\tx0");
        QString rtf; // made in one piece: the body is long
        rtf.reserve(start.size() + fonts.size() + colours.size() + 2 * CrLf.size() + paragraph.size() + body_.size() + 1);
        rtf += start;
        rtf += fonts;
        rtf += CrLf;
        rtf += colours;
        rtf += CrLf;
        rtf += paragraph;
        rtf += body_;
        rtf += u'}';
        return rtf;
    }

    QString text_;
    QString body_;
    QStringList fonts_{QStringLiteral("Arial")};
    QStringList colours_{QStringLiteral("000000"), QStringLiteral("ff0000"), QStringLiteral("00ff00"),
                         QStringLiteral("0000ff")};
    int size_ = 17;
    bool faceFlag_ = false;
    bool closed_ = false;
    QString defaultFace_;
};

} // namespace

QString HTMLToRTF(const QString& tagged)
{
    try {
        return Converter(tagged).run();
    } catch (...) {
        return QString();
    }
}
