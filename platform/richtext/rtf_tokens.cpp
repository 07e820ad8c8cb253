#include "platform/richtext/rtf_tokens.h"

namespace rtf {

namespace {

bool isLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int hexValue(QChar c)
{
    if (isDigit(c))
        return c.unicode() - u'0';
    const char16_t lower = QChar::toLower(c.unicode());
    return lower >= u'a' && lower <= u'f' ? lower - u'a' + 10 : -1;
}

// Reads the control word or symbol after the backslash at i.
Token controlAt(const QString& rtf, int i)
{
    Token token;
    token.start = i;
    int p = i + 1;
    if (p >= rtf.size()) {
        token.kind = Token::Symbol;
        token.word = u"\\";
        token.end = p;
        return token;
    }
    if (!isLetter(rtf[p])) {
        token.kind = Token::Symbol;
        token.word = QStringView(rtf).mid(p, 1);
        ++p;
        if (token.word == u"'") {
            const int high = p < rtf.size() ? hexValue(rtf[p]) : -1;
            const int low = p + 1 < rtf.size() ? hexValue(rtf[p + 1]) : -1;
            if (high >= 0 && low >= 0) {
                token.hasParam = true;
                token.param = high * 16 + low;
                p += 2;
            }
        }
        token.end = p;
        return token;
    }
    token.kind = Token::Word;
    const int nameStart = p;
    while (p < rtf.size() && isLetter(rtf[p]))
        ++p;
    token.word = QStringView(rtf).mid(nameStart, p - nameStart);
    const int numberStart = p;
    if (p < rtf.size() && rtf[p] == u'-')
        ++p;
    const int digitsStart = p;
    while (p < rtf.size() && isDigit(rtf[p]) && p - digitsStart < 10)
        ++p;
    if (p > digitsStart) {
        token.hasParam = true;
        token.param = QStringView(rtf).mid(numberStart, p - numberStart).toInt();
    } else {
        p = numberStart;
    }
    if (p < rtf.size() && rtf[p] == u' ')
        ++p;
    token.end = p;
    return token;
}

} // namespace

bool Tokenizer::next(Token& token)
{
    const QString& rtf = rtf_;
    int i = at_;
    while (i < rtf.size() && (rtf[i] == u'\r' || rtf[i] == u'\n'))
        ++i;
    if (i >= rtf.size()) {
        at_ = i;
        return false;
    }
    const QChar c = rtf[i];
    if (c == u'{' || c == u'}') {
        token = Token();
        token.kind = c == u'{' ? Token::GroupStart : Token::GroupEnd;
        token.start = i;
        token.end = i + 1;
    } else if (c == u'\\') {
        token = controlAt(rtf, i);
    } else {
        token = Token();
        token.start = i;
        while (i < rtf.size() && rtf[i] != u'{' && rtf[i] != u'}' && rtf[i] != u'\\' && rtf[i] != u'\r'
               && rtf[i] != u'\n')
            ++i;
        token.text = QStringView(rtf).mid(token.start, i - token.start);
        token.end = i;
    }
    at_ = token.end;
    return true;
}

std::vector<Token> tokenize(const QString& rtf)
{
    std::vector<Token> tokens;
    tokens.reserve(rtf.size() / 8);
    Tokenizer tokenizer(rtf);
    for (Token token; tokenizer.next(token);)
        tokens.push_back(token);
    return tokens;
}

bool looksLikeRtf(const QString& text) { return text.trimmed().startsWith(QLatin1String("{\\rtf")); }

QString escapeText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        appendEscaped(out, c);
    return out;
}

void appendEscaped(QString& out, QChar c)
{
    if (c == u'\\' || c == u'{' || c == u'}') {
        out += u'\\';
        out += c;
    } else if (c.unicode() < 0x80) {
        out += c;
    } else if (c.unicode() >= 0xA0 && c.unicode() <= 0xFF) { // the same in Windows-1252
        static constexpr char Hex[] = "0123456789abcdef";
        out += QLatin1String("\\'");
        out += QLatin1Char(Hex[c.unicode() >> 4]);
        out += QLatin1Char(Hex[c.unicode() & 0xF]);
    } else {
        out += QLatin1String("\\u");
        out += QString::number(static_cast<short>(c.unicode()));
        out += u'?';
    }
}

} // namespace rtf
