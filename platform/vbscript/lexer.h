#pragma once
// Splits VBScript source into tokens: names and keywords (case-insensitive),
// literals, operators and statement ends. Line continuations and comments are
// dropped here.
#include "platform/vb/variant.h"
#include "platform/vbscript/run_limits.h"

#include <QString>
#include <vector>

namespace vbs {

enum class Tok {
    Name,       // identifier or keyword; keyword tells which
    Literal,    // number, string or date
    Op,         // operator or punctuation; text holds it
    LineEnd,    // end of line
    Colon,      // ':' statement separator
    End,        // end of text
};

// Keywords. Words the grammar uses only in some places (Get, Let, Error,
// Explicit, Default, Preserve, Resume, Step, Property ...) are keywords too; the
// parser accepts them as plain names where no keyword can stand.
enum class Kw {
    None, And, ByRef, ByVal, Call, Case, Class, Const, Default, Dim, Do, Each, Else, ElseIf,
    Empty, End, Eqv, Erase, Error, Exit, Explicit, False, For, Function, Get, GoTo, If, Imp,
    In, Is, Let, Loop, Me, Mod, New, Next, Not, Nothing, Null, On, Option, Or, Preserve,
    Private, Property, Public, ReDim, Resume, Select, Set, Step, Stop, Sub, Then, To, True,
    Until, Wend, While, With, Xor,
};

struct Token {
    Tok kind = Tok::End;
    Kw keyword = Kw::None;
    QString text;       // name as written, or operator
    vb::Variant value;  // literal value
    int line = 1;       // 1-based
    int column = 1;     // 1-based
    int offset = 0;     // position in the source
    bool spaceBefore = false; // blanks right before it (" .Name" inside With)
};

// A compile error found while lexing or parsing.
struct CompileError {
    int number;
    int line;
    int column;
};

// The Windows engine's text for a compile error number ("Expected 'End'").
QString compileErrorText(int number);

// Tokenizes the whole text; throws CompileError. Each token is a step of the run.
std::vector<Token> tokenize(const QString& source, RunLimits* limits = nullptr);

// True for keywords that can never be used as a plain name.
bool isReserved(Kw keyword);

} // namespace vbs
