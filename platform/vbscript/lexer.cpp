/*
 * Turns VBScript source text into a flat token vector that ends with a single End token. tokenize
 * builds a Lexer over the caller's string, and run() loops: it skips blanks, looks at the current
 * character and hands off to one scanner per token class. Each scanner advances pos_ and calls
 * push. push stamps every token with the line, column and offset recorded in start_, so start_
 * must be set before a scanner consumes text. Lexical errors leave through fail, which throws
 * CompileError with the current line and column, and in that case no vector is returned.
 */
#include "platform/vbscript/lexer.h"

#include "platform/vb/vb_date.h"

#include <QHash>
#include <cmath>

namespace vbs {

namespace {

// Built once on first use. Lookups use the lowercased word, so keywords match in any case. Rem is
// not in the table; name() checks for it separately.
const QHash<QString, Kw>& keywords()
{
    static const QHash<QString, Kw> table = {
        {"and", Kw::And}, {"byref", Kw::ByRef}, {"byval", Kw::ByVal}, {"call", Kw::Call},
        {"case", Kw::Case}, {"class", Kw::Class}, {"const", Kw::Const}, {"default", Kw::Default},
        {"dim", Kw::Dim}, {"do", Kw::Do}, {"each", Kw::Each}, {"else", Kw::Else},
        {"elseif", Kw::ElseIf}, {"empty", Kw::Empty}, {"end", Kw::End}, {"eqv", Kw::Eqv},
        {"erase", Kw::Erase}, {"error", Kw::Error}, {"exit", Kw::Exit}, {"explicit", Kw::Explicit},
        {"false", Kw::False}, {"for", Kw::For}, {"function", Kw::Function}, {"get", Kw::Get},
        {"goto", Kw::GoTo}, {"if", Kw::If}, {"imp", Kw::Imp}, {"in", Kw::In}, {"is", Kw::Is},
        {"let", Kw::Let}, {"loop", Kw::Loop}, {"me", Kw::Me}, {"mod", Kw::Mod}, {"new", Kw::New},
        {"next", Kw::Next}, {"not", Kw::Not}, {"nothing", Kw::Nothing}, {"null", Kw::Null},
        {"on", Kw::On}, {"option", Kw::Option}, {"or", Kw::Or}, {"preserve", Kw::Preserve},
        {"private", Kw::Private}, {"property", Kw::Property}, {"public", Kw::Public},
        {"redim", Kw::ReDim}, {"resume", Kw::Resume}, {"select", Kw::Select}, {"set", Kw::Set},
        {"step", Kw::Step}, {"stop", Kw::Stop}, {"sub", Kw::Sub}, {"then", Kw::Then},
        {"to", Kw::To}, {"true", Kw::True}, {"until", Kw::Until}, {"wend", Kw::Wend},
        {"while", Kw::While}, {"with", Kw::With}, {"xor", Kw::Xor},
    };
    return table;
}

// Only letters may start a name. Digits and underscores may follow, so a lone "_" never starts
// one.
bool isNameStart(QChar c) { return c.isLetter(); }
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Holds a reference to the source rather than a copy, so the string must outlive the Lexer;
// tokenize keeps both within one call.
class Lexer {
public:
    Lexer(const QString& s, RunLimits* limits) : s_(s), limits_(limits) {}

    std::vector<Token> run()
    {
        // The order of tests matters. A quote starts a comment. "_" is tried as a continuation
        // before falling through to op(). A "." followed by a digit is a number only when it does
        // not follow a name or ")", so in "x.5" it stays member access. "&" is a radix prefix only
        // when radixAhead confirms a valid digit, and otherwise it is an operator.
        while (true) {
            skipBlanks();
            if (pos_ >= s_.size())
                break;
            const QChar c = s_[pos_];
            if (c == u'\'') {
                skipComment();
            } else if (c == u'\r' || c == u'\n') {
                newline();
            } else if (c == u'_' && continuationAhead()) {
                // continuationAhead has already moved pos_ past the line end, so the loop restarts
                // without emitting a token.
                continue;
            } else if (isNameStart(c)) {
                name();
            } else if (c == u'[') {
                bracketName();
            } else if (c.isDigit() || (c == u'.' && pos_ + 1 < s_.size() && s_[pos_ + 1].isDigit()
                                        && !afterNameOrClose())) {
                number();
            } else if (c == u'&' && pos_ + 1 < s_.size()
                       && (s_[pos_ + 1].toUpper() == u'H' || s_[pos_ + 1].toUpper() == u'O'
                           || s_[pos_ + 1].isDigit())
                       && radixAhead()) {
                radixNumber();
            } else if (c == u'"') {
                string();
            } else if (c == u'#') {
                date();
            } else if (c == u':') {
                ++pos_;
                push(Tok::Colon, QStringLiteral(":"));
            } else {
                op();
            }
        }
        // The End token gets the final position, so anything reported against it still has a line
        // and column.
        Token end;
        end.kind = Tok::End;
        end.line = line_;
        end.column = pos_ - lineStart_ + 1;
        end.offset = pos_;
        out_.push_back(end);
        return std::move(out_);
    }

private:
    // The column comes from pos_, where scanning stopped, not from the token's start.
    [[noreturn]] void fail(int number) { throw CompileError{number, line_, pos_ - lineStart_ + 1}; }

    void push(Tok kind, QString text, Kw kw = Kw::None, vb::Variant value = {})
    {
        // When limits are given, each token counts as one step of the run.
        if (limits_)
            limits_->step();
        Token t;
        t.kind = kind;
        t.keyword = kw;
        t.text = std::move(text);
        t.value = std::move(value);
        t.line = line_;
        t.column = start_ - lineStart_ + 1;
        t.offset = start_;
        // Only a space or tab directly before the token counts; other blanks skipped by skipBlanks
        // leave this false.
        t.spaceBefore = start_ > 0 && (s_[start_ - 1] == u' ' || s_[start_ - 1] == u'\t');
        out_.push_back(std::move(t));
    }

    // Also skips U+00A0 and U+FEFF. It sets start_, so every scanner's token begins where the
    // blanks end.
    void skipBlanks()
    {
        while (pos_ < s_.size() && (s_[pos_] == u' ' || s_[pos_] == u'\t' || s_[pos_] == QChar(0xA0)
                                    || s_[pos_] == QChar(0xFEFF)))
            ++pos_;
        start_ = pos_;
    }

    // Stops at the line end without consuming it, so the following LineEnd token is still
    // produced.
    void skipComment()
    {
        while (pos_ < s_.size() && s_[pos_] != u'\r' && s_[pos_] != u'\n')
            ++pos_;
    }

    // A CR LF pair yields one LineEnd, and so does a lone CR or LF. The token is pushed before
    // line_ advances, so it carries the line it ends.
    void newline()
    {
        start_ = pos_;
        if (s_[pos_] == u'\r' && pos_ + 1 < s_.size() && s_[pos_ + 1] == u'\n')
            ++pos_;
        ++pos_;
        push(Tok::LineEnd, QString());
        ++line_;
        lineStart_ = pos_;
    }

    // "_" then blanks then a line end joins the next line to this one.
    bool continuationAhead()
    {
        // A name character right after "_" rejects the continuation, as does any non-blank text
        // before the line end. The end of the text is accepted.
        int p = pos_ + 1;
        if (p < s_.size() && isNameChar(s_[p]))
            return false;
        while (p < s_.size() && (s_[p] == u' ' || s_[p] == u'\t'))
            ++p;
        if (p < s_.size() && s_[p] != u'\r' && s_[p] != u'\n')
            return false;
        if (p < s_.size() && s_[p] == u'\r' && p + 1 < s_.size() && s_[p + 1] == u'\n')
            ++p;
        // Consumes the line end, advances line_ and pushes no LineEnd, which is what joins the two
        // lines.
        pos_ = p + 1;
        ++line_;
        lineStart_ = pos_;
        return true;
    }

    // True only when the previous token is a non-reserved name or ")" ending exactly where this
    // one starts, as in "a.5" or "f(x).5". There the "." is left for op() instead of becoming a
    // decimal point.
    bool afterNameOrClose() const
    {
        if (out_.empty() || start_ == 0)
            return false;
        const Token& t = out_.back();
        if (t.offset + t.text.size() != start_ && t.kind != Tok::Literal)
            return false;
        return (t.kind == Tok::Name && !isReserved(t.keyword)) || (t.kind == Tok::Op && t.text == u")");
    }

    void name()
    {
        const int b = pos_;
        while (pos_ < s_.size() && isNameChar(s_[pos_]))
            ++pos_;
        // Names longer than 255 characters fail.
        if (pos_ - b > 255)
            fail(1030);
        const QString text = s_.mid(b, pos_ - b);
        const Kw kw = keywords().value(text.toLower(), Kw::None);
        // Rem in any case turns the rest of the line into a comment, just like a quote.
        if (kw == Kw::None && text.compare(QStringLiteral("rem"), Qt::CaseInsensitive) == 0) {
            skipComment();
            return;
        }
        push(Tok::Name, text, kw);
    }

    // Bracketed names may hold any character except a line break and are never looked up as
    // keywords, so [end] is a plain name. A missing "]" on the same line fails.
    void bracketName()
    {
        const int b = ++pos_;
        while (pos_ < s_.size() && s_[pos_] != u']' && s_[pos_] != u'\n' && s_[pos_] != u'\r')
            ++pos_;
        if (pos_ >= s_.size() || s_[pos_] != u']')
            fail(1007);
        const QString text = s_.mid(b, pos_ - b);
        ++pos_;
        push(Tok::Name, text);
    }

    void number()
    {
        const int b = pos_;
        bool isFloat = false;
        while (pos_ < s_.size() && s_[pos_].isDigit())
            ++pos_;
        if (pos_ < s_.size() && s_[pos_] == u'.') {
            isFloat = true;
            ++pos_;
            while (pos_ < s_.size() && s_[pos_].isDigit())
                ++pos_;
        }
        // The exponent is taken only if a digit follows the optional sign. Otherwise the "e" is
        // left in place and rejected below.
        if (pos_ < s_.size() && (s_[pos_] == u'e' || s_[pos_] == u'E')) {
            int p = pos_ + 1;
            if (p < s_.size() && (s_[p] == u'+' || s_[p] == u'-'))
                ++p;
            if (p < s_.size() && s_[p].isDigit()) {
                isFloat = true;
                pos_ = p;
                while (pos_ < s_.size() && s_[pos_].isDigit())
                    ++pos_;
            }
        }
        // A letter right after the digits fails, so "12abc" and "1e" are both rejected.
        if (pos_ < s_.size() && isNameStart(s_[pos_]))
            fail(1002);
        const QString text = s_.mid(b, pos_ - b);
        bool ok = false;
        const double d = text.toDouble(&ok);
        if (!ok || std::isinf(d))
            fail(1031);
        vb::Variant v;
        // A fraction or exponent, or a value above 2147483647, gives a Double. For example, 100
        // gives Integer, 40000 gives Long and 1e2 gives Double 100 even though it is whole.
        if (isFloat || d > 2147483647.0)
            v = vb::Variant(d);
        else if (d <= 32767)
            v = vb::Variant(static_cast<vb::Integer>(d));
        else
            v = vb::Variant(static_cast<vb::Long>(d));
        push(Tok::Literal, text, Kw::None, v);
    }

    // Called only when pos_ + 1 is in range. &H needs a hex digit next, while &O or a bare "&"
    // needs an octal digit, so "&9" is not a radix number.
    bool radixAhead() const
    {
        int p = pos_ + 1;
        if (s_[p].toUpper() == u'H')
            return p + 1 < s_.size() && isxdigit(s_[p + 1].toLatin1());
        if (s_[p].toUpper() == u'O')
            ++p;
        return p < s_.size() && s_[p] >= u'0' && s_[p] <= u'7';
    }

    void radixNumber()
    {
        const int b = pos_;
        ++pos_;
        int base = 8;
        if (s_[pos_].toUpper() == u'H') {
            base = 16;
            ++pos_;
        } else if (s_[pos_].toUpper() == u'O') {
            ++pos_;
        }
        // The first digit outside the base ends the number, and a value beyond 0xFFFFFFFF fails.
        // For example, &H1F gives 31.
        unsigned long long v = 0;
        while (pos_ < s_.size()) {
            const int d = QStringLiteral("0123456789abcdef").indexOf(s_[pos_].toLower());
            if (d < 0 || d >= base)
                break;
            v = v * base + d;
            if (v > 0xFFFFFFFFull)
                fail(1031);
            ++pos_;
        }
        bool forceLong = false;
        // A trailing "&" forces Long, so &HFF& is Long 255.
        if (pos_ < s_.size() && s_[pos_] == u'&') {
            forceLong = true;
            ++pos_;
        }
        if (pos_ < s_.size() && isNameChar(s_[pos_]))
            fail(1002);
        vb::Variant value;
        // Values up to 0xFFFF pass through a 16-bit unsigned cast and larger ones through a 32-bit
        // cast, so the digits set a bit pattern rather than a signed magnitude.
        if (!forceLong && v <= 0xFFFF)
            value = vb::Variant(static_cast<vb::Integer>(static_cast<std::uint16_t>(v)));
        else
            value = vb::Variant(static_cast<vb::Long>(static_cast<std::uint32_t>(v)));
        push(Tok::Literal, s_.mid(b, pos_ - b), Kw::None, value);
    }

    // Two quotes in a row stand for one quote in the value. A line break or the end of text before
    // the closing quote fails. The token's text holds only the quote mark, and the content is in
    // value.
    void string()
    {
        ++pos_;
        QString text;
        while (true) {
            if (pos_ >= s_.size() || s_[pos_] == u'\n' || s_[pos_] == u'\r')
                fail(1033);
            if (s_[pos_] == u'"') {
                if (pos_ + 1 < s_.size() && s_[pos_ + 1] == u'"') {
                    text += u'"';
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                break;
            }
            text += s_[pos_++];
        }
        push(Tok::Literal, QStringLiteral("\""), Kw::None, vb::Variant(text));
    }

    // The text between the "#" marks goes to vb::parseDate. A missing closing "#" on the line, or
    // text parseDate rejects, fails.
    void date()
    {
        const int b = ++pos_;
        while (pos_ < s_.size() && s_[pos_] != u'#' && s_[pos_] != u'\n' && s_[pos_] != u'\r')
            ++pos_;
        if (pos_ >= s_.size() || s_[pos_] != u'#')
            fail(1002);
        const auto d = vb::parseDate(s_.mid(b, pos_ - b));
        if (!d)
            fail(1002);
        ++pos_;
        push(Tok::Literal, QStringLiteral("#"), Kw::None, vb::Variant::fromDate(*d));
    }

    // Two-character operators are tried first so "<=" is not split into "<" and "=". "=<" and "=>"
    // are stored as "<=" and ">=". Any character outside the single-character set fails.
    void op()
    {
        static const QString two[] = {QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">="),
                                      QStringLiteral("=<"), QStringLiteral("=>")};
        for (const QString& t : two) {
            if (QStringView(s_).mid(pos_, 2) == t) {
                pos_ += 2;
                QString norm = t == u"=<" ? QStringLiteral("<=") : t == u"=>" ? QStringLiteral(">=") : t;
                push(Tok::Op, norm);
                return;
            }
        }
        const QChar c = s_[pos_];
        if (QStringView(u"+-*/\\^&=<>(),.;").contains(c)) {
            ++pos_;
            push(Tok::Op, QString(c));
            return;
        }
        fail(1032);
    }

    const QString& s_;
    int pos_ = 0;
    int start_ = 0;
    int line_ = 1;
    int lineStart_ = 0;
    std::vector<Token> out_;
    RunLimits* limits_;
};

} // namespace

// Lists the keywords that may also serve as names; every other keyword is reserved. Kw::None
// returns false, so ordinary identifiers are never reserved.
bool isReserved(Kw k)
{
    switch (k) {
    case Kw::None: case Kw::Get: case Kw::Let: case Kw::Error: case Kw::Explicit: case Kw::Default:
    case Kw::Preserve: case Kw::Resume: case Kw::Step: case Kw::Property: case Kw::GoTo:
        return false;
    default:
        return true;
    }
}

// The temporary Lexer lives only for this call, so its reference to source stays valid.
std::vector<Token> tokenize(const QString& source, RunLimits* limits) { return Lexer(source, limits).run(); }

} // namespace vbs
