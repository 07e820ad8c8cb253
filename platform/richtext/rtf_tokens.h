#pragma once
// Splits RTF text into groups, control words, control symbols and text runs.
// Line ends between tokens are dropped, as RTF readers do.
#include <QString>
#include <vector>

namespace rtf {

// Names and text are views into the RTF text, which must outlive its tokens.
struct Token {
    enum Kind { GroupStart, GroupEnd, Word, Symbol, Text };
    Kind kind = Text;
    QStringView word;  // control word name, or the symbol character ("'" for \'hh)
    bool hasParam = false;
    int param = 0;     // for \'hh the byte value
    QStringView text;  // Text tokens only
    int start = 0;     // span in the source, delimiter blank included
    int end = 0;
};

// Reads the tokens one at a time, without keeping them.
class Tokenizer {
public:
    explicit Tokenizer(const QString& rtf) : rtf_(rtf) {}
    // The next token; false when the text is all read.
    bool next(Token& token);

private:
    const QString& rtf_;
    int at_ = 0;
};

std::vector<Token> tokenize(const QString& rtf);

// The default font of a text that names none, and the first font (\deff0)
// of every text the writer writes.
inline constexpr char DefaultFontName[] = "Arial";

// True for text that starts (after blanks) with "{\rtf".
bool looksLikeRtf(const QString& text);

// Text as RTF text: "\", "{" and "}" escaped; characters past ASCII as \'hh
// for U+00A0 to U+00FF (the same bytes in Windows-1252), else as \uN?
// (N signed 16-bit).
QString escapeText(const QString& text);
void appendEscaped(QString& out, QChar c); // one character of such text

} // namespace rtf
