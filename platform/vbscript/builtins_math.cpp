// Math: Sqr, Exp, Log, Sin, Cos, Tan, Atn, Rnd, Randomize.
#include "platform/vb/vb_error.h"
#include "platform/vbscript/builtins.h"

#include <QTime>
#include <cmath>
#include <cstring>

namespace vbs {

namespace {
using vb::Variant;

double argument(BuiltinCall& c)
{
    if (c[0].isNull())
        throw vb::VbError(94);
    return c[0].toDouble();
}

Variant checked(double d)
{
    if (std::isnan(d) || std::isinf(d))
        throw vb::VbError(6);
    return Variant(d);
}

Variant fnSqr(BuiltinCall& c)
{
    const double d = argument(c);
    requireArgument(d >= 0);
    return Variant(std::sqrt(d));
}

Variant fnExp(BuiltinCall& c) { return checked(std::exp(argument(c))); }

Variant fnLog(BuiltinCall& c)
{
    const double d = argument(c);
    requireArgument(d > 0);
    return Variant(std::log(d));
}

Variant fnSin(BuiltinCall& c) { return Variant(std::sin(argument(c))); }
Variant fnCos(BuiltinCall& c) { return Variant(std::cos(argument(c))); }
Variant fnTan(BuiltinCall& c) { return checked(std::tan(argument(c))); }
Variant fnAtn(BuiltinCall& c) { return Variant(std::atan(argument(c))); }

// VB's generator: a 24-bit linear congruential sequence.
float nextRnd(EngineServices& s)
{
    s.rndSeed = (s.rndSeed * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return static_cast<float>(s.rndSeed) / 16777216.0f;
}

Variant fnRnd(BuiltinCall& c)
{
    EngineServices& s = c.services;
    if (c.has(0)) {
        const float n = c[0].toSingle();
        if (n == 0)
            return Variant(s.lastRnd);
        if (n < 0) { // the same number for the same negative argument
            quint32 bits;
            std::memcpy(&bits, &n, sizeof bits);
            s.rndSeed = (bits + (bits >> 24)) & 0xFFFFFFu;
        }
    }
    s.lastRnd = s.random ? static_cast<float>(s.random()) : nextRnd(s);
    return Variant(s.lastRnd);
}

Variant fnRandomize(BuiltinCall& c)
{
    EngineServices& s = c.services;
    const double seed = c.has(0) ? c[0].toDouble() : QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    quint64 bits;
    std::memcpy(&bits, &seed, sizeof bits);
    const quint32 mixed = static_cast<quint32>(bits >> 32) ^ static_cast<quint32>(bits);
    s.rndSeed = (s.rndSeed & 0xFF0000FFu) | (((mixed ^ (mixed >> 16)) & 0xFFFFu) << 8);
    return Variant();
}

} // namespace

void registerMathFunctions(BuiltinTable& t)
{
    t.add("Sqr", 1, 1, fnSqr);
    t.add("Exp", 1, 1, fnExp);
    t.add("Log", 1, 1, fnLog);
    t.add("Sin", 1, 1, fnSin);
    t.add("Cos", 1, 1, fnCos);
    t.add("Tan", 1, 1, fnTan);
    t.add("Atn", 1, 1, fnAtn);
    t.add("Rnd", 0, 1, fnRnd);
    t.add("Randomize", 0, 1, fnRandomize);
}

} // namespace vbs
