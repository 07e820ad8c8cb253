#pragma once
// The built-in function library, pluggable per family: each family file
// (builtins_string.cpp, builtins_math.cpp, ...) has a register function that
// adds its functions and constants to the one table all engines share. The table
// is built once and read-only afterwards; per-engine state reaches a function
// through BuiltinCall::services.
#include "platform/vb/variant.h"

#include <QHash>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <functional>

namespace vbs {

class CollectableList;
class RunLimits;

// What the host supplies to an engine: dialogs and the random source.
struct EngineServices {
    // MsgBox(prompt, buttons, title) returns the button pressed (vbOK = 1 ...).
    std::function<int(const QString& prompt, int buttons, const QString& title)> msgBox;
    // InputBox(prompt, title, default) returns the text entered ("" on cancel).
    std::function<QString(const QString& prompt, const QString& title, const QString& defaultText)> inputBox;
    // Rnd's source: a value in [0, 1). When unset the engine uses VB's own generator.
    std::function<double()> random;
    // VB's own generator state (used when random is unset).
    std::uint32_t rndSeed = 0x50000;
    float lastRnd = 0;

    // What every new engine starts with; the program sets its dialogs and its
    // one random source here once at start.
    static EngineServices& hostDefaults();
};

// One call of a built-in function. Arguments are values, read through
// pointers (a variable holding text or a number is read in place); an omitted
// argument in the middle of a list ("MsgBox x, , title") is passed as missing().
struct BuiltinCall {
    const vb::Variant* const* args;
    int count;
    EngineServices& services;
    CollectableList& collectables; // where objects it makes are listed
    RunLimits& limits;             // long loops count their steps; big texts are reserved

    const vb::Variant& operator[](int i) const { return *args[i]; }
    bool has(int i) const { return i < count && !isMissing(*args[i]); }

    static constexpr vb::Long ParamNotFound = static_cast<vb::Long>(0x80020004u); // DISP_E_PARAMNOTFOUND
    static vb::Variant missing() { return vb::Variant::fromError(ParamNotFound); }
    static bool isMissing(const vb::Variant& v)
    {
        return v.type() == vb::VarType::Error && v.asError() == ParamNotFound;
    }
};

using BuiltinFunction = vb::Variant (*)(BuiltinCall& call);
using UnitMap = char16_t (*)(char16_t);

struct Builtin {
    QString name;
    int minArgs = 0;
    int maxArgs = 0;
    BuiltinFunction fn = nullptr;
    // LCase and UCase map each UTF-16 unit on its own: that map, so their
    // results can be compared without copies. Null for the others.
    UnitMap unitMap = nullptr;
};

class BuiltinTable {
public:
    // Every family registered, built on first use.
    static const BuiltinTable& standard();

    void add(const char* name, int minArgs, int maxArgs, BuiltinFunction fn, UnitMap unitMap = nullptr);
    void addConstant(const char* name, vb::Variant value);

    const Builtin* function(const QString& name) const;
    const vb::Variant* constant(const QString& name) const;
    // The same for a name already in lower case.
    const Builtin* functionByKey(const QString& lowerName) const;
    const vb::Variant* constantByKey(const QString& lowerName) const;

private:
    QHash<QString, Builtin> functions_; // keys in lower case
    QHash<QString, vb::Variant> constants_;
};

// The families.
void registerStringFunctions(BuiltinTable& table);
void registerConversionFunctions(BuiltinTable& table);
void registerTypeFunctions(BuiltinTable& table);
void registerMathFunctions(BuiltinTable& table);
void registerArrayFunctions(BuiltinTable& table);
void registerDateFunctions(BuiltinTable& table);
void registerFormatFunctions(BuiltinTable& table);
void registerInteractionFunctions(BuiltinTable& table); // MsgBox, InputBox, ScriptEngine*
void registerConstants(BuiltinTable& table);            // the vb... constants

// Text compared as a binary comparison of both mapped by map would be: -1, 0 or 1.
int compareMapped(QStringView a, QStringView b, UnitMap map);

// Shared by the families: raises 5 "Invalid procedure call or argument" unless ok.
void requireArgument(bool ok);
// Longest string a script may build; longer raises 14 "Out of string space".
constexpr qsizetype MaxStringLength = qsizetype(1) << 26;
void checkStringLength(qsizetype length);

// A text built piece by piece whose room counts toward the run's memory cap
// while it grows. A piece that would make it longer than MaxStringLength
// raises 14, room past the memory cap 7 "Out of memory", before the room is
// made. Without limits its room is only counted. A text expected to stay
// short of a mebibyte takes the room it is expected to need at once.
class TextBuilder {
public:
    explicit TextBuilder(RunLimits* limits, qsizetype expected = 0) : limits_(limits), expected_(expected) {}

    void append(QStringView piece)
    {
        if (piece.size() <= room_.size() - size_) {
            std::copy(piece.begin(), piece.end(), units_ + size_);
            size_ += piece.size();
        } else {
            appendGrowing(piece);
        }
    }
    void append(QChar c)
    {
        if (size_ < room_.size())
            units_[size_++] = c;
        else
            appendGrowing(QStringView(&c, 1));
    }
    // The text, counted from now on by whatever holds it; room past its end
    // of a mebibyte or more is given back, as a kept text counts its room.
    QString take();

private:
    void appendGrowing(QStringView piece);

    RunLimits* limits_;
    qsizetype expected_; // the length it is expected to reach
    // The room made so far, as long as its capacity; units past size_ are
    // not written yet.
    QString room_;
    QChar* units_ = nullptr;
    qsizetype size_ = 0;
    vb::MemoryCharge charge_;
};
// Compare argument: 0 binary, 1 text (case-insensitive).
Qt::CaseSensitivity caseFor(const vb::Variant& compareMode);

} // namespace vbs
