/*
 * Implements VBScript operator semantics over vb::Variant values. binaryOp is the entry point for
 * two operands. A fast path handles Integer, Long and Double pairs directly, and everything else
 * goes to a helper per operator family: arithmetic with promotion by Rank, division, integer
 * division and Mod, power, concatenation, comparison through compareValues, and logic with Null
 * propagation. unaryOp covers Not and negation, and isTrue decides conditions. Failures are thrown
 * as vb::VbError with a number, while Null operands mostly yield Null instead.
 */
#include "platform/vbscript/operators.h"

#include "platform/vb/vb_date.h"
#include "platform/vb/vb_error.h"
#include "platform/vbscript/builtins.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vbs {

namespace {
using vb::Variant;
using vb::VarType;

// Numeric rank of an operand for arithmetic.
enum Rank { RByte, RInteger, RLong, RSingle, RDouble, RCurrency, RDate, RNull };

// The operand as a number: objects give their default value, text its number.
Variant numeric(const Variant& v)
{
    // Text that parses as a number becomes a Double, while other text, arrays and error values
    // throw. Objects are replaced by their resolved value and converted again.
    switch (v.type()) {
    case VarType::String: {
        if (auto d = vb::parseNumber(v.asString()))
            return Variant(*d);
        throw vb::VbError(13);
    }
    case VarType::Object: return numeric(v.resolved());
    case VarType::Array: case VarType::Error: throw vb::VbError(13);
    default: return v;
    }
}

// Empty and Boolean rank as Integer. Anything without its own rank, such as the Double numeric()
// makes from text, ranks as Double. The enum order matters wherever std::max picks the wider rank.
Rank rank(const Variant& v)
{
    switch (v.type()) {
    case VarType::Byte: return RByte;
    case VarType::Empty: case VarType::Boolean: case VarType::Integer: return RInteger;
    case VarType::Long: return RLong;
    case VarType::Single: return RSingle;
    case VarType::Currency: return RCurrency;
    case VarType::Date: return RDate;
    case VarType::Null: return RNull;
    default: return RDouble;
    }
}

// Null wins over everything, then Date, then Double. Single mixed with Long or with Currency goes
// to Double. Otherwise the later rank in enum order wins, so Byte + Integer gives Integer and Byte
// + Byte stays Byte.
Rank resultRank(Rank a, Rank b)
{
    if (a == RNull || b == RNull)
        return RNull;
    if (a == RDate || b == RDate)
        return RDate;
    if (a == RDouble || b == RDouble)
        return RDouble;
    if (a == RCurrency || b == RCurrency)
        return (a == RSingle || b == RSingle) ? RDouble : RCurrency;
    if (a == RSingle || b == RSingle)
        return (a == RLong || b == RLong) ? RDouble : RSingle;
    return std::max(a, b);
}

// Stores a whole-number result in the narrowest of rank and wider types.
Variant wholeResult(long long r, Rank rk)
{
    // Overflow widens instead of failing. Byte 200 + 100 = 300 becomes Integer, Integer 32767 + 1
    // becomes Long, and anything past the Long range becomes Double.
    if (rk == RByte && r >= 0 && r <= 255)
        return Variant::fromByte(static_cast<std::uint8_t>(r));
    if (rk <= RInteger && r >= -32768 && r <= 32767)
        return Variant(static_cast<vb::Integer>(r));
    if (r >= std::numeric_limits<vb::Long>::min() && r <= std::numeric_limits<vb::Long>::max())
        return Variant(static_cast<vb::Long>(r));
    return Variant(static_cast<double>(r));
}

// Boolean True is -1. Empty and every other type give 0, so this is only meaningful for whole
// types.
long long wholeOf(const Variant& v)
{
    switch (v.type()) {
    case VarType::Byte: return v.asByte();
    case VarType::Boolean: return v.asBool() ? -1 : 0;
    case VarType::Integer: return v.asInteger();
    case VarType::Long: return v.asLong();
    default: return 0;
    }
}

// Infinity or NaN from a double operation raises error 6 instead of being stored.
Variant checkedDouble(double d)
{
    if (std::isinf(d) || std::isnan(d))
        throw vb::VbError(6);
    return Variant(d);
}

// The argument is already scaled as Currency stores it. Its magnitude must stay below 2^63, and it
// is then rounded half to even.
Variant currencyResult(double scaled)
{
    if (!(std::fabs(scaled) < 9.2233720368547758e18))
        throw vb::VbError(6);
    return Variant::fromCurrency(static_cast<std::int64_t>(vb::roundHalfEven(scaled)));
}

Variant arithmetic(Op op, const Variant& x, const Variant& y)
{
    const Variant a = numeric(x);
    const Variant b = numeric(y);
    const Rank rk = resultRank(rank(a), rank(b));
    if (rk == RNull)
        return Variant::null();
    switch (rk) {
    case RByte: case RInteger: case RLong: {
        // Whole ranks compute in long long, and wholeResult picks the final type from the value
        // and the rank.
        const long long l = wholeOf(a), r = wholeOf(b);
        switch (op) {
        case Op::Add: return wholeResult(l + r, rk);
        case Op::Sub: return wholeResult(l - r, rk);
        default: return wholeResult(l * r, rk);
        }
    }
    // Computes in double and stores the result as Single when it fits the float range.
    case RSingle: {
        const double l = a.toDouble(), r = b.toDouble();
        const double d = op == Op::Add ? l + r : op == Op::Sub ? l - r : l * r;
        if (std::fabs(d) > 3.402823466e38)
            return checkedDouble(d);
        return Variant(static_cast<float>(d));
    }
    case RCurrency: {
        // Both sides are read as scaled Currency integers. A product carries the scale twice, so
        // it is divided by 10000 once. For example, 1.5 * 2 is 15000 * 20000 / 10000 = 30000,
        // which is 3.
        const double l = static_cast<double>(a.toCurrency()), r = static_cast<double>(b.toCurrency());
        return currencyResult(op == Op::Add ? l + r : op == Op::Sub ? l - r : l * r / 10000.0);
    }
    case RDate: {
        // Date minus Date, and any product, give a plain Double. Otherwise the result stays a Date
        // checked by vb::checkedDate, so a Date plus 1 adds 1 to its serial value.
        const double l = a.toDouble(), r = b.toDouble();
        if (op == Op::Sub && a.type() == VarType::Date && b.type() == VarType::Date)
            return checkedDouble(l - r);
        if (op == Op::Mul)
            return checkedDouble(l * r);
        return Variant::fromDate(vb::checkedDate(op == Op::Add ? l + r : l - r));
    }
    default: {
        const double l = a.toDouble(), r = b.toDouble();
        return checkedDouble(op == Op::Add ? l + r : op == Op::Sub ? l - r : l * r);
    }
    }
}

// Always computes in double, so 6 / 3 gives Double 2. A zero divisor raises error 6 when the
// dividend is also zero, and error 11 otherwise.
Variant divide(const Variant& x, const Variant& y)
{
    const Variant a = numeric(x);
    const Variant b = numeric(y);
    if (a.isNull() || b.isNull())
        return Variant::null();
    const double l = a.toDouble(), r = b.toDouble();
    if (r == 0)
        throw vb::VbError(l == 0 ? 6 : 11);
    return checkedDouble(l / r);
}

// Operands of \ and Mod: rounded to whole numbers.
long long roundedWhole(const Variant& v)
{
    // Whole types are read exactly, and anything else goes through toLong.
    if (v.type() == VarType::Integer || v.type() == VarType::Long || v.type() == VarType::Byte
        || v.type() == VarType::Boolean || v.type() == VarType::Empty)
        return wholeOf(v);
    return v.toLong();
}

Variant integerDivision(Op op, const Variant& x, const Variant& y)
{
    const Variant a = numeric(x);
    const Variant b = numeric(y);
    if (a.isNull() || b.isNull())
        return Variant::null();
    const long long l = roundedWhole(a), r = roundedWhole(b);
    if (r == 0)
        throw vb::VbError(11);
    const Rank rk = std::max(rank(a) <= RInteger ? rank(a) : RLong, rank(b) <= RInteger ? rank(b) : RLong);
    return wholeResult(op == Op::IntDiv ? l / r : l % r, rk);
}

Variant power(const Variant& x, const Variant& y)
{
    const Variant a = numeric(x);
    const Variant b = numeric(y);
    if (a.isNull() || b.isNull())
        return Variant::null();
    const double l = a.toDouble(), r = b.toDouble();
    // A negative base needs a whole exponent, and zero cannot be raised to a negative power; both
    // raise error 5. Other results still pass through checkedDouble.
    if (l < 0 && r != std::floor(r))
        throw vb::VbError(5);
    if (l == 0 && r < 0)
        throw vb::VbError(5);
    return checkedDouble(std::pow(l, r));
}

// The result is allocated once, at its final length.
QString joined(QStringView left, QStringView right)
{
    // The uninitialized storage is filled completely by the two copies below.
    QString s(left.size() + right.size(), Qt::Uninitialized);
    QChar* out = s.data();
    std::copy(left.begin(), left.end(), out);
    std::copy(right.begin(), right.end(), out + left.size());
    return s;
}

Variant concat(const Variant& a, const Variant& b)
{
    // Only Null & Null is Null. A single Null side contributes empty text, so Null & "a" is "a".
    // The combined length is checked before any buffer is built.
    if (a.isNull() && b.isNull())
        return Variant::null();
    vb::WholeDigits leftDigits, rightDigits;
    QString leftOwned, rightOwned;
    const QStringView left = concatText(a, leftDigits, leftOwned);
    const QStringView right = concatText(b, rightDigits, rightOwned);
    checkStringLength(left.size() + right.size());
    return Variant(joined(left, right));
}

} // namespace

// The returned view may point into digits or owned, so both must outlive it. Null gives empty text
// and strings are viewed without copying. Whole numbers are formatted into digits, and other types
// are converted into owned.
QStringView concatText(const Variant& v, vb::WholeDigits& digits, QString& owned)
{
    switch (v.type()) {
    case VarType::Null: return {};
    case VarType::String: return v.asString();
    case VarType::Byte: case VarType::Integer: case VarType::Long: return vb::wholeText(wholeOf(v), digits);
    default: owned = v.toString(); return owned;
    }
}

// Gives the same result as concat but writes into target, reusing its text buffer when allowed.
void concatInto(Variant& target, const Variant& a, const Variant& b)
{
    if (a.isNull() && b.isNull()) {
        target = Variant::null();
        return;
    }
    vb::WholeDigits leftDigits, rightDigits;
    QString leftOwned, rightOwned;
    const QStringView left = concatText(a, leftDigits, leftOwned);
    const QStringView right = concatText(b, rightDigits, rightOwned);
    const qsizetype size = left.size() + right.size();
    checkStringLength(size);
    // Reused only when neither operand is the target's own text, and not when
    // that would keep a much larger buffer alive.
    if (&a != &target && &b != &target && target.ownsTextAlone() && target.asString().capacity() <= 2 * size + 64) {
        target.writeText([&](QString& s) {
            s.resize(size);
            std::copy(left.begin(), left.end(), s.data());
            std::copy(right.begin(), right.end(), s.data() + left.size());
        });
        return;
    }
    // Otherwise a fresh string replaces the target, as in s = s & "x", where the left operand is
    // the target itself.
    target = Variant(joined(left, right));
}

namespace {

// Operands of logical operators as whole numbers; Booleans stay Booleans.
struct Logical {
    // Set only for Null, in which case value is not used.
    bool isNull = false;
    // The operand counts as Boolean when choosing the result type.
    bool isBool = false;
    long long value = 0;
    // The rank this operand contributes when it is not Boolean.
    Rank rk = RInteger;
};

Logical logical(const Variant& v0)
{
    const Variant v = v0.isObject() ? v0.resolved() : v0;
    Logical l;
    switch (v.type()) {
    case VarType::Null: l.isNull = true; return l;
    case VarType::Boolean: l.isBool = true; l.value = v.asBool() ? -1 : 0; return l;
    case VarType::Empty: return l;
    case VarType::Byte: l.value = v.asByte(); l.rk = RByte; return l;
    case VarType::Integer: l.value = v.asInteger(); return l;
    // Text that is not a number is read as a Boolean through toBool. Numeric text falls through
    // and is converted with toLong, like Single, Double, Currency and Date, all of which rank as
    // Long. Empty stays Integer 0.
    case VarType::String:
        if (!vb::parseNumber(v.asString())) {
            l.isBool = true;
            l.value = v.toBool() ? -1 : 0;
            return l;
        }
        [[fallthrough]];
    default:
        l.value = v.toLong();
        l.rk = RLong;
        return l;
    }
}

Variant logicalResult(long long r, const Logical& a, const Logical& b)
{
    // Two Boolean operands give a Boolean. Otherwise a Boolean side counts as Integer and the
    // wider rank wins. So True And 5 is -1 & 5 = 5 as Integer, and a Byte result keeps only the
    // low 8 bits.
    if (a.isBool && b.isBool)
        return Variant(r != 0);
    const Rank rk = std::max(a.isBool ? RInteger : a.rk, b.isBool ? RInteger : b.rk);
    if (rk == RByte)
        return Variant::fromByte(static_cast<std::uint8_t>(r & 0xFF));
    if (rk == RInteger)
        return Variant(static_cast<vb::Integer>(r));
    return Variant(static_cast<vb::Long>(r));
}

Variant logicalOp(Op op, const Variant& x, const Variant& y)
{
    const Logical a = logical(x);
    const Logical b = logical(y);
    if (a.isNull || b.isNull) {
        // Null is "unknown": the result is known only where the other side decides it.
        const Logical& known = a.isNull ? b : a;
        if (a.isNull && b.isNull)
            return Variant::null();
        // And is known only when the other side is 0, so Null And False is False. Or is known only
        // when the other side is -1, so Null Or True is True but Null Or 5 is Null. Imp is True
        // for Null Imp True and for False Imp Null. Xor and Eqv with Null fall to the default
        // Null.
        switch (op) {
        case Op::And:
            if (known.value == 0)
                return logicalResult(0, known, known);
            return Variant::null();
        case Op::Or:
            if (known.value == -1)
                return logicalResult(-1, known, known);
            return Variant::null();
        case Op::Imp:
            if (a.isNull && b.value == -1)
                return logicalResult(-1, b, b);
            if (b.isNull && a.value == 0)
                return logicalResult(-1, a, a);
            return Variant::null();
        default:
            return Variant::null();
        }
    }
    long long r = 0;
    switch (op) {
    case Op::And: r = a.value & b.value; break;
    case Op::Or: r = a.value | b.value; break;
    case Op::Xor: r = a.value ^ b.value; break;
    // Eqv and Imp use the bitwise complement, so True Eqv True is ~0 = -1 and 0 Imp 0 is -1.
    case Op::Eqv: r = ~(a.value ^ b.value); break;
    default: r = ~a.value | b.value; break; // Imp
    }
    return logicalResult(r, a, b);
}

bool isNumericType(VarType t)
{
    // Empty and Date count as numbers, while every type not listed, such as String, Null and
    // Object, does not.
    switch (t) {
    case VarType::Empty: case VarType::Boolean: case VarType::Byte: case VarType::Integer:
    case VarType::Long: case VarType::Single: case VarType::Double: case VarType::Currency:
    case VarType::Date:
        return true;
    default:
        return false;
    }
}

int sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

} // namespace

int compareValues(const Variant& x, const Variant& y, bool leftIsLiteral, bool rightIsLiteral,
                  Qt::CaseSensitivity cs)
{
    // Returns -1, 0 or 1, or 2 when either side is Null. Objects are replaced by their resolved
    // values before anything else.
    if (x.isObject() || y.isObject())
        return compareValues(x.isObject() ? x.resolved() : x, y.isObject() ? y.resolved() : y, leftIsLiteral,
                             rightIsLiteral, cs);
    const Variant& a = x;
    const Variant& b = y;
    if (a.isNull() || b.isNull())
        return 2;
    const VarType ta = a.type(), tb = b.type();
    if (ta == VarType::Integer && tb == VarType::Integer)
        return sign(a.asInteger() - b.asInteger());
    if (ta == VarType::Array || tb == VarType::Array || ta == VarType::Error || tb == VarType::Error)
        throw vb::VbError(13);
    const bool na = isNumericType(ta), nb = isNumericType(tb);
    if (na && nb) {
        // Two Currency values compare on their scaled integers, and every other numeric pair
        // compares as doubles.
        if (ta == VarType::Currency && tb == VarType::Currency)
            return sign(static_cast<double>(a.asCurrency() - b.asCurrency()));
        return sign(a.toDouble() - b.toDouble());
    }
    if (!na && !nb) {
        // Neither side is numeric here, so both are compared as text with the given case
        // sensitivity.
        const int c = QString::compare(a.asString(), b.asString(), cs);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    // One number, one text.
    const Variant& num = na ? a : b;
    const Variant& str = na ? b : a;
    const bool numIsLiteral = na ? leftIsLiteral : rightIsLiteral;
    const bool strIsLiteral = na ? rightIsLiteral : leftIsLiteral;
    // num and str may come from either side; flip restores the original order so the sign
    // describes (x, y).
    const int flip = na ? 1 : -1;
    if (num.isEmpty()) // Empty is "" beside text
        return flip * (str.asString().isEmpty() ? 0 : -1);
    // A text literal is parsed as a number, so a variable 10 against "9" compares 10 with 9 and
    // gives 1. A literal that does not parse makes the number the smaller side.
    if (strIsLiteral) {
        if (const auto d = vb::parseNumber(str.asString()))
            return flip * sign(num.toDouble() - *d);
        return flip * -1;
    }
    // A number literal against a text variable compares as text, so 10 against "9" gives -1
    // because "1" sorts before "9".
    if (numIsLiteral) {
        const int c = QString::compare(num.toString(), str.asString(), cs);
        return flip * (c < 0 ? -1 : (c > 0 ? 1 : 0));
    }
    return flip * -1; // a number is less than any text
}

namespace {
// Integer/Long and Double operands, the common case, without conversions.
bool fastOperands(const Variant& a, const Variant& b, long long& l, long long& r, double& dl, double& dr, bool& whole,
                  Rank& rk)
{
    // Only Integer, Long and Double qualify. For a Double the whole value is left unset and whole
    // ends up false, so callers then read only dl and dr.
    auto one = [](const Variant& v, long long& n, double& d, Rank& k) {
        switch (v.type()) {
        case VarType::Integer: n = v.asInteger(); d = n; k = RInteger; return true;
        case VarType::Long: n = v.asLong(); d = static_cast<double>(n); k = RLong; return true;
        case VarType::Double: d = v.asDouble(); k = RDouble; return true;
        default: return false;
        }
    };
    Rank ka, kb;
    if (!one(a, l, dl, ka) || !one(b, r, dr, kb))
        return false;
    rk = std::max(ka, kb);
    whole = rk != RDouble;
    return true;
}
} // namespace

Variant binaryOp(Op op, const Variant& a, const Variant& b, bool leftIsLiteral, bool rightIsLiteral)
{
    long long l = 0, r = 0;
    double dl = 0, dr = 0;
    bool whole = false;
    Rank rk = RInteger;
    if (fastOperands(a, b, l, r, dl, dr, whole, rk)) {
        switch (op) {
        case Op::Add: return whole ? wholeResult(l + r, rk) : checkedDouble(dl + dr);
        case Op::Sub: return whole ? wholeResult(l - r, rk) : checkedDouble(dl - dr);
        case Op::Mul: return whole ? wholeResult(l * r, rk) : checkedDouble(dl * dr);
        case Op::Eq: return Variant(dl == dr);
        case Op::Ne: return Variant(dl != dr);
        case Op::Lt: return Variant(dl < dr);
        case Op::Gt: return Variant(dl > dr);
        case Op::Le: return Variant(dl <= dr);
        case Op::Ge: return Variant(dl >= dr);
        case Op::Div:
            if (dr == 0)
                throw vb::VbError(dl == 0 ? 6 : 11);
            return checkedDouble(dl / dr);
        case Op::Mod: case Op::IntDiv:
            if (whole) {
                if (r == 0)
                    throw vb::VbError(11);
                return wholeResult(op == Op::Mod ? l % r : l / r, rk);
            }
            break;
        default: break;
        }
    }
    switch (op) {
    case Op::Add:
        if (a.type() == VarType::Integer && b.type() == VarType::Integer)
            return wholeResult(static_cast<long long>(a.asInteger()) + b.asInteger(), RInteger);
        if (a.type() == VarType::Double && b.type() == VarType::Double)
            return checkedDouble(a.asDouble() + b.asDouble());
        // Plus on two strings concatenates, and a string plus Empty returns the string unchanged.
        // Everything else is treated as arithmetic.
        if (a.isString() && b.isString()) {
            checkStringLength(a.asString().size() + b.asString().size());
            return Variant(a.asString() + b.asString());
        }
        if ((a.isString() && b.isEmpty()) || (a.isEmpty() && b.isString()))
            return a.isString() ? a : b;
        return arithmetic(op, a, b);
    case Op::Sub: case Op::Mul:
        if (a.type() == VarType::Integer && b.type() == VarType::Integer) {
            const long long l = a.asInteger(), r = b.asInteger();
            return wholeResult(op == Op::Sub ? l - r : l * r, RInteger);
        }
        return arithmetic(op, a, b);
    case Op::Div: return divide(a, b);
    case Op::IntDiv: case Op::Mod: return integerDivision(op, a, b);
    case Op::Pow: return power(a, b);
    case Op::Concat: return concat(a, b);
    case Op::Eq: case Op::Ne: case Op::Lt: case Op::Gt: case Op::Le: case Op::Ge: {
        const int c = compareValues(a, b, leftIsLiteral, rightIsLiteral);
        // A Null operand makes any comparison Null.
        if (c == 2)
            return Variant::null();
        switch (op) {
        case Op::Eq: return Variant(c == 0);
        case Op::Ne: return Variant(c != 0);
        case Op::Lt: return Variant(c < 0);
        case Op::Gt: return Variant(c > 0);
        case Op::Le: return Variant(c <= 0);
        default: return Variant(c >= 0);
        }
    }
    case Op::Is:
        // Is compares object identity and needs an object on both sides.
        if (!a.isObject() || !b.isObject())
            throw vb::VbError(424);
        return Variant(a.asObject() == b.asObject());
    case Op::And: case Op::Or: case Op::Xor: case Op::Eqv: case Op::Imp:
        // Only And and Or take the shortcut for two Booleans; the other logical operators still go
        // through logicalOp.
        if (a.type() == VarType::Boolean && b.type() == VarType::Boolean) {
            switch (op) {
            case Op::And: return Variant(a.asBool() && b.asBool());
            case Op::Or: return Variant(a.asBool() || b.asBool());
            default: break;
            }
        }
        return logicalOp(op, a, b);
    // Any other operator raises error 5.
    default:
        throw vb::VbError(5);
    }
}

Variant unaryOp(Op op, const Variant& x)
{
    // Not flips all bits, so Not True is False, Not 0 is Integer -1 and Not Null is Null.
    if (op == Op::Not) {
        const Logical a = logical(x);
        if (a.isNull)
            return Variant::null();
        return logicalResult(~a.value, a, a);
    }
    // Negation follows numeric(): Empty gives Integer 0, True (-1) gives Integer 1 and a Byte
    // becomes Integer. Negating Integer -32768 widens to Long through wholeResult instead of
    // failing.
    const Variant a = numeric(x);
    switch (a.type()) {
    case VarType::Null: return a;
    case VarType::Empty: return Variant(vb::Integer(0));
    case VarType::Boolean: return Variant(static_cast<vb::Integer>(a.asBool() ? 1 : 0));
    case VarType::Byte: return wholeResult(-static_cast<long long>(a.asByte()), RInteger);
    case VarType::Integer: return wholeResult(-static_cast<long long>(a.asInteger()), RInteger);
    case VarType::Long: return wholeResult(-static_cast<long long>(a.asLong()), RLong);
    case VarType::Single: return Variant(-a.asSingle());
    case VarType::Currency:
        // The lowest Currency value has no positive counterpart, so negating it raises error 6.
        if (a.asCurrency() == std::numeric_limits<std::int64_t>::min())
            throw vb::VbError(6);
        return Variant::fromCurrency(-a.asCurrency());
    case VarType::Date: return Variant::fromDate(vb::checkedDate(-a.asDate()));
    default: return Variant(-a.toDouble());
    }
}

// Null counts as False in conditions, and other non-Boolean types go through toBool.
bool isTrue(const Variant& v)
{
    switch (v.type()) {
    case VarType::Boolean: return v.asBool();
    case VarType::Null: return false;
    case VarType::Integer: return v.asInteger() != 0;
    default: return v.toBool();
    }
}

} // namespace vbs
