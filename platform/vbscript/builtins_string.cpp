// String functions: Len, Left, Mid, InStr, Replace, Split, Join, Chr ...
#include "platform/vb/vb_error.h"
#include "platform/vbscript/builtins.h"
#include "platform/vbscript/run_limits.h"
#include "platform/vbscript/text_search.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace vbs {

namespace {
using vb::Variant;

// Windows-1252 characters 0x80..0x9F (Chr and Asc use the ANSI code page).
const char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar ansiChar(int code)
{
    if (code >= 0x80 && code <= 0x9F)
        return QChar(Cp1252High[code - 0x80]);
    return QChar(code);
}

int ansiCode(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i) {
        if (Cp1252High[i] == u)
            return 0x80 + i;
    }
    return '?';
}

// The text of a value, read in place when it is text already.
QStringView textOf(const Variant& v, QString& owned)
{
    if (v.isString())
        return v.asString();
    owned = v.toString();
    return owned;
}

// out[i] = unit(i) for i from first to n, with a step of the run after each
// piece, so the time-out holds while a long text is written.
template <class Unit>
void writeInPieces(char16_t* out, qsizetype first, qsizetype n, RunLimits& limits, Unit unit)
{
    while (first < n) {
        const qsizetype end = std::min<qsizetype>(n, first + RunLimits::UnitsPerStep);
        for (; first < end; ++first)
            out[first] = unit(first);
        limits.step();
    }
}

// A text of n units, unit i being unit(i).
template <class Unit>
QString writtenInPieces(qsizetype n, RunLimits& limits, Unit unit)
{
    QString r(n, Qt::Uninitialized);
    writeInPieces(reinterpret_cast<char16_t*>(r.data()), 0, n, limits, unit);
    return r;
}

bool anyNull(const BuiltinCall& c, int upTo)
{
    for (int i = 0; i < upTo && i < c.count; ++i) {
        if (c[i].isNull())
            return true;
    }
    return false;
}

Variant fnLen(BuiltinCall& c)
{
    if (c[0].isNull())
        return Variant::null();
    if (c[0].isString())
        return Variant(static_cast<vb::Long>(c[0].asString().size()));
    return Variant(static_cast<vb::Long>(c[0].toString().size()));
}

Variant fnLeft(BuiltinCall& c)
{
    const vb::Long n = c[1].toLong();
    requireArgument(n >= 0);
    if (c[0].isNull())
        return Variant::null();
    return Variant(c[0].toString().left(n));
}

Variant fnRight(BuiltinCall& c)
{
    const vb::Long n = c[1].toLong();
    requireArgument(n >= 0);
    if (c[0].isNull())
        return Variant::null();
    return Variant(c[0].toString().right(n));
}

Variant fnMid(BuiltinCall& c)
{
    const vb::Long start = c[1].toLong();
    requireArgument(start >= 1);
    vb::Long length = -1;
    if (c.has(2)) {
        length = c[2].toLong();
        requireArgument(length >= 0);
    }
    if (c[0].isNull())
        return Variant::null();
    QString owned;
    return Variant(textOf(c[0], owned).mid(start - 1, length).toString());
}

Variant fnInStr(BuiltinCall& c)
{
    // InStr([start, ]string1, string2[, compare])
    int first = 0;
    vb::Long start = 1;
    if (c.count >= 3) {
        if (c[0].isNull())
            throw vb::VbError(94);
        start = c[0].toLong();
        requireArgument(start >= 1);
        first = 1;
    }
    const Qt::CaseSensitivity cs = c.count == 4 ? caseFor(c[3]) : Qt::CaseSensitive;
    if (c[first].isNull() || c[first + 1].isNull())
        return Variant::null();
    QString owned1, owned2;
    const QStringView s1 = textOf(c[first], owned1);
    const QStringView s2 = textOf(c[first + 1], owned2);
    if (start > s1.size())
        return Variant(vb::Long(0));
    if (s2.isEmpty())
        return Variant(start);
    return Variant(static_cast<vb::Long>(TextSearch(s2, cs, c.limits).indexIn(s1, start - 1) + 1));
}

Variant fnInStrRev(BuiltinCall& c)
{
    vb::Long start = c.has(2) ? c[2].toLong() : -1;
    requireArgument(start == -1 || start >= 1);
    const Qt::CaseSensitivity cs = c.count >= 4 ? caseFor(c[3]) : Qt::CaseSensitive;
    if (anyNull(c, 2))
        return Variant::null();
    const QString s1 = c[0].toString();
    const QString s2 = c[1].toString();
    if (start == -1)
        start = static_cast<vb::Long>(s1.size());
    if (start > s1.size())
        return Variant(vb::Long(0));
    if (s2.isEmpty())
        return Variant(start);
    const qsizetype from = start - s2.size();
    if (from < 0)
        return Variant(vb::Long(0));
    return Variant(static_cast<vb::Long>(TextSearch(s2, cs, c.limits).lastIndexIn(s1, from) + 1));
}

Variant fnReplace(BuiltinCall& c)
{
    // Replace(expression, find, replacement[, start[, count[, compare]]]): the
    // result starts at start.
    const vb::Long start = c.has(3) ? c[3].toLong() : 1;
    const vb::Long count = c.has(4) ? c[4].toLong() : -1;
    requireArgument(start >= 1 && count >= -1);
    const Qt::CaseSensitivity cs = c.count >= 6 ? caseFor(c[5]) : Qt::CaseSensitive;
    if (c[0].isNull())
        throw vb::VbError(94);
    if (anyNull(c, 3))
        return Variant::null();
    const QString text = c[0].toString().mid(start - 1);
    const QString find = c[1].toString();
    const QString repl = c[2].toString();
    // Text that does not change is returned as it is, without a copy.
    const auto unchanged = [&] { return start == 1 && c[0].isString() ? c[0] : Variant(text); };
    if (find.isEmpty() || count == 0)
        return unchanged();
    TextSearch search(find, cs, c.limits);
    // Begun at the first match: the text with that one replaced.
    TextBuilder out(&c.limits, text.size() - find.size() + repl.size());
    qsizetype pos = 0;
    vb::Long done = 0;
    while (count < 0 || done < count) {
        const qsizetype hit = search.indexIn(text, pos);
        if (hit < 0)
            break;
        out.append(QStringView(text).mid(pos, hit - pos));
        out.append(repl);
        pos = hit + find.size();
        ++done;
        c.limits.step();
    }
    if (done == 0)
        return unchanged();
    out.append(QStringView(text).mid(pos));
    return Variant(out.take());
}

Variant fnSplit(BuiltinCall& c)
{
    const QString delim = c.has(1) ? c[1].toString() : QStringLiteral(" ");
    const vb::Long count = c.has(2) ? c[2].toLong() : -1;
    requireArgument(count >= -1);
    const Qt::CaseSensitivity cs = c.count >= 4 ? caseFor(c[3]) : Qt::CaseSensitive;
    if (c[0].isNull())
        return Variant::null();
    const QString text = c[0].toString();
    if (text.isEmpty() || count == 0)
        return Variant::fromArray({});
    if (delim.isEmpty())
        return Variant::fromArray({Variant(text)});
    // The pieces are counted against the array limit before any is made.
    TextSearch search(delim, cs, c.limits);
    std::vector<qsizetype> hits;
    qsizetype pos = 0;
    while (count < 0 || static_cast<vb::Long>(hits.size()) < count - 1) {
        const qsizetype hit = search.indexIn(text, pos);
        if (hit < 0)
            break;
        if (static_cast<long long>(hits.size()) + 2 > vb::SafeArray::MaxElements)
            throw vb::VbError(7);
        hits.push_back(hit);
        pos = hit + delim.size();
        c.limits.step();
    }
    std::vector<Variant> parts;
    parts.reserve(hits.size() + 1);
    pos = 0;
    for (const qsizetype hit : hits) {
        parts.emplace_back(text.mid(pos, hit - pos));
        pos = hit + delim.size();
        c.limits.step();
    }
    parts.emplace_back(text.mid(pos));
    return Variant::fromArray(std::move(parts));
}

Variant fnJoin(BuiltinCall& c)
{
    if (!c[0].isArray())
        throw vb::VbError(13);
    const vb::SafeArray* a = c[0].asArray();
    if (a->dimensions() != 1)
        throw vb::VbError(5);
    const QString delim = c.has(1) ? c[1].toString() : QStringLiteral(" ");
    TextBuilder out(&c.limits);
    for (vb::Long i = 0; i < a->size(); ++i) {
        if (i)
            out.append(delim);
        out.append((*a)[i].toString());
        c.limits.step();
    }
    return Variant(out.take());
}

Variant fnFilter(BuiltinCall& c)
{
    if (c[0].isNull())
        throw vb::VbError(94);
    if (!c[0].isArray() || c[0].asArray()->dimensions() != 1)
        throw vb::VbError(13);
    const QString match = c[1].toString();
    const bool include = c.has(2) ? c[2].toBool() : true;
    const Qt::CaseSensitivity cs = c.count >= 4 ? caseFor(c[3]) : Qt::CaseSensitive;
    TextSearch search(match, cs, c.limits);
    std::vector<Variant> out;
    const vb::SafeArray* a = c[0].asArray();
    for (vb::Long i = 0; i < a->size(); ++i) {
        const QString item = (*a)[i].toString();
        if ((search.indexIn(item, 0) >= 0) == include)
            out.emplace_back(item);
        c.limits.step();
    }
    return Variant::fromArray(std::move(out));
}

template <QString (*Op)(const QString&)>
Variant textOp(BuiltinCall& c)
{
    if (c[0].isNull())
        return Variant::null();
    return Variant(Op(c[0].toString()));
}

// One character at a time, so the length never changes ("ß" stays "ß"); text
// that does not change is returned as it is, without a copy.
template <char16_t (*Map)(char16_t)>
Variant caseOp(BuiltinCall& c)
{
    if (c[0].isNull())
        return Variant::null();
    QString owned;
    const QStringView s = textOf(c[0], owned);
    qsizetype i = 0;
    while (i < s.size() && Map(s[i].unicode()) == s[i].unicode()) {
        if (++i % RunLimits::UnitsPerStep == 0)
            c.limits.step();
    }
    if (i == s.size())
        return c[0].isString() ? c[0] : Variant(std::move(owned));
    QString r(s.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(r.data());
    std::copy(s.utf16(), s.utf16() + i, out);
    writeInPieces(out, i, s.size(), c.limits, [s](qsizetype k) { return Map(s[k].unicode()); });
    return Variant(std::move(r));
}

char16_t upperUnit(char16_t u)
{
    if (u < 0x80)
        return u >= 'a' && u <= 'z' ? char16_t(u - 32) : u;
    return QChar(u).toUpper().unicode();
}

char16_t lowerUnit(char16_t u)
{
    if (u < 0x80)
        return u >= 'A' && u <= 'Z' ? char16_t(u + 32) : u;
    return QChar(u).toLower().unicode();
}

Variant fnStrReverse(BuiltinCall& c)
{
    if (c[0].isNull())
        throw vb::VbError(94);
    QString owned;
    const QStringView s = textOf(c[0], owned);
    const qsizetype last = s.size() - 1;
    return Variant(writtenInPieces(s.size(), c.limits, [s, last](qsizetype k) { return s[last - k].unicode(); }));
}

Variant fnSpace(BuiltinCall& c)
{
    const vb::Long n = c[0].toLong();
    requireArgument(n >= 0);
    checkStringLength(n);
    c.limits.reserve(std::int64_t(n) * sizeof(QChar));
    return Variant(writtenInPieces(n, c.limits, [](qsizetype) { return u' '; }));
}

Variant fnString(BuiltinCall& c)
{
    const vb::Long n = c[0].toLong();
    requireArgument(n >= 0);
    checkStringLength(n);
    if (c[1].isNull())
        return Variant::null();
    QChar ch;
    if (c[1].isString()) {
        requireArgument(!c[1].asString().isEmpty());
        ch = c[1].asString()[0];
    } else {
        ch = ansiChar(c[1].toLong() & 0xFF);
    }
    c.limits.reserve(std::int64_t(n) * sizeof(QChar));
    const char16_t unit = ch.unicode();
    return Variant(writtenInPieces(n, c.limits, [unit](qsizetype) { return unit; }));
}

Variant fnStrComp(BuiltinCall& c)
{
    const Qt::CaseSensitivity cs = c.count >= 3 ? caseFor(c[2]) : Qt::CaseSensitive;
    if (anyNull(c, 2))
        return Variant::null();
    const int r = QString::compare(c[0].toString(), c[1].toString(), cs);
    return Variant(vb::Integer(r < 0 ? -1 : (r > 0 ? 1 : 0)));
}

Variant fnAsc(BuiltinCall& c)
{
    const QString s = c[0].toString();
    requireArgument(!s.isEmpty());
    return Variant(vb::Integer(ansiCode(s[0])));
}

Variant fnAscW(BuiltinCall& c)
{
    const QString s = c[0].toString();
    requireArgument(!s.isEmpty());
    return Variant(static_cast<vb::Integer>(s[0].unicode()));
}

Variant fnChr(BuiltinCall& c)
{
    const vb::Long code = c[0].toLong();
    requireArgument(code >= 0 && code <= 255);
    // The 256 texts are made once (per thread) and shared, not built per call.
    thread_local const std::array<Variant, 256> texts = [] {
        std::array<Variant, 256> t;
        for (int i = 0; i < 256; ++i)
            t[i] = Variant(QString(ansiChar(i)));
        return t;
    }();
    return texts[code];
}

Variant fnChrW(BuiltinCall& c)
{
    const vb::Long code = c[0].toLong();
    requireArgument(code >= -32768 && code <= 65535);
    return Variant(QString(QChar(static_cast<char16_t>(code & 0xFFFF))));
}

bool keptByEscape(char16_t u)
{
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')
        || QStringView(u"@*_+-./").contains(QChar(u));
}

// Escape's text of one character: itself, "%XX" or "%uXXXX".
qsizetype escapedLength(char16_t u) { return keptByEscape(u) ? 1 : u < 256 ? 3 : 6; }

void appendHex(QString& out, unsigned value, int digits)
{
    static const char16_t hex[] = u"0123456789ABCDEF";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += QChar(hex[(value >> shift) & 0xF]);
}

Variant fnEscape(BuiltinCall& c)
{
    if (c[0].isNull())
        return Variant::null();
    QString owned;
    const QStringView text = textOf(c[0], owned);
    qsizetype length = 0;
    for (const QChar ch : text) {
        length += escapedLength(ch.unicode());
        c.limits.step();
    }
    checkStringLength(length);
    QString out;
    out.reserve(length);
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (keptByEscape(u)) {
            out += ch;
        } else if (u < 256) {
            out += u'%';
            appendHex(out, u, 2);
        } else {
            out += QStringLiteral("%u");
            appendHex(out, u, 4);
        }
        c.limits.step();
    }
    return Variant(std::move(out));
}

// The length of the "%uXXXX" or "%XX" escape at s[i] (a '%'), its unit
// written to unit; 0 when it starts none.
qsizetype escapeAt(QStringView s, qsizetype i, QChar& unit)
{
    bool ok = false;
    if (i + 5 < s.size() && s[i + 1] == u'u') {
        unit = QChar(static_cast<char16_t>(s.mid(i + 2, 4).toUInt(&ok, 16)));
        if (ok)
            return 6;
    }
    if (i + 2 < s.size()) {
        unit = QChar(static_cast<char16_t>(s.mid(i + 1, 2).toUInt(&ok, 16)));
        if (ok)
            return 3;
    }
    return 0;
}

Variant fnUnescape(BuiltinCall& c)
{
    if (c[0].isNull())
        return Variant::null();
    QString owned;
    const QStringView s = textOf(c[0], owned);
    TextBuilder out(&c.limits, s.size()); // escapes only shorten it
    qsizetype i = 0;
    while (i < s.size()) {
        c.limits.step();
        // Units up to the next '%' go as they are, a piece at a time.
        const QStringView piece = s.mid(i, RunLimits::UnitsPerStep);
        const qsizetype percent = piece.indexOf(u'%');
        const qsizetype plain = percent < 0 ? piece.size() : percent;
        if (plain > 0) {
            out.append(piece.left(plain));
            i += plain;
            continue;
        }
        QChar unit;
        const qsizetype length = escapeAt(s, i, unit);
        out.append(length ? unit : s[i]);
        i += std::max<qsizetype>(length, 1);
    }
    return Variant(out.take());
}

} // namespace

int compareMapped(QStringView a, QStringView b, UnitMap map)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = map(a[i].unicode()), y = map(b[i].unicode());
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

void registerStringFunctions(BuiltinTable& t)
{
    t.add("Len", 1, 1, fnLen);
    t.add("Left", 2, 2, fnLeft);
    t.add("Right", 2, 2, fnRight);
    t.add("Mid", 2, 3, fnMid);
    t.add("InStr", 2, 4, fnInStr);
    t.add("InStrRev", 2, 4, fnInStrRev);
    t.add("Replace", 3, 6, fnReplace);
    t.add("Split", 1, 4, fnSplit);
    t.add("Join", 1, 2, fnJoin);
    t.add("Filter", 2, 4, fnFilter);
    t.add("UCase", 1, 1, caseOp<upperUnit>, upperUnit);
    t.add("LCase", 1, 1, caseOp<lowerUnit>, lowerUnit);
    t.add("Trim", 1, 1, textOp<vb::Trim>);
    t.add("LTrim", 1, 1, textOp<vb::LTrim>);
    t.add("RTrim", 1, 1, textOp<vb::RTrim>);
    t.add("StrReverse", 1, 1, fnStrReverse);
    t.add("Space", 1, 1, fnSpace);
    t.add("String", 2, 2, fnString);
    t.add("StrComp", 2, 3, fnStrComp);
    t.add("Asc", 1, 1, fnAsc);
    t.add("AscB", 1, 1, fnAsc);
    t.add("AscW", 1, 1, fnAscW);
    t.add("Chr", 1, 1, fnChr);
    t.add("ChrB", 1, 1, fnChr);
    t.add("ChrW", 1, 1, fnChrW);
    t.add("Escape", 1, 1, fnEscape);
    t.add("Unescape", 1, 1, fnUnescape);
}

} // namespace vbs
