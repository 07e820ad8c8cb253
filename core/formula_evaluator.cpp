/*
 * Evaluates an arithmetic formula held as text by rewriting it in place until a single number or
 * name is left. Each pass takes the innermost parenthesised group, or the whole formula once no
 * group is left. It reduces the group's binary operators one at a time, writes the result back as
 * text, and applies any three-letter function named right before the group. Names are replaced by
 * values from a "|"-separated list built once from the variables. Failures are thrown as VbError
 * numbers or as a parenthesis mismatch, which EvaluateFormula turns into a message box and an
 * empty result.
 */
#include "core/formula_evaluator.h"

#include "core/shared_state.h"

#include "core/message_box.h"
#include "core/wildcard.h"
#include "platform/vb/vb_error.h"
#include "platform/vb/vb_rules.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// This is the reduction order: every "^" in a group goes before any "*", every "*" before any "/",
// and every "+" before any "-". So "8/4*2" first becomes "8/8" and gives 1.
const QString kOperators = QStringLiteral("^*/+-");
const QString kFunctions = QStringLiteral("/ABS/ATN/COS/EXP/FIX/INT/LOG/SGN/SIN/SQR/TAN/SUM/");
const QString kAdvisorTitle = QStringLiteral("Quorvane Advisor Message");

enum VbErrorNumber { InvalidCall = 5, Overflow = 6, SubscriptOutOfRange = 9, DivisionByZero = 11 };

bool inNameRange(QChar c)
{
    const char16_t u = c.toUpper().unicode();
    return u >= 65 && u <= 97;
}

// Letters, "[", "\", "]", "^", "_", "`", digits and "." make up an operand.
bool isNameChar(QChar c) { return inNameRange(c) || (c >= u'0' && c <= u'9') || c == u'.'; }

// Values written back into the formula may be negative ("-3") or in exponent
// form ("1E+15"). Such a sign belongs to the number after it: a "-" with no
// operand before it, or a sign right after the E of a number.
bool isSign(const QString& s, qsizetype i)
{
    // In "-3" and "2*-3" the "-" is a sign and stays with its number; in "5-3" it follows a digit
    // and is a subtraction.
    const QChar c = s[i];
    if (c == u'-' && (i == 0 || !isNameChar(s[i - 1])))
        return true;
    if ((c != u'-' && c != u'+') || i < 2 || s[i - 1].toUpper() != u'E')
        return false;
    // After an E, the sign belongs to an exponent only when digits run back to a non-name
    // character. "1E+15" is one number, while "A1E+2" adds 2 to the name "A1E".
    qsizetype k = i - 2;
    bool digit = false;
    while (k >= 0 && (s[k].isDigit() || s[k] == u'.')) {
        digit = digit || s[k].isDigit();
        --k;
    }
    return digit && (k < 0 || !isNameChar(s[k]));
}

bool isOperandChar(const QString& s, qsizetype i) { return isNameChar(s[i]) || isSign(s, i); }

// The first occurrence of op that is an operator and not a sign; -1 when none.
qsizetype findBinaryOperator(const QString& s, QChar op)
{
    for (qsizetype i = s.indexOf(op); i >= 0; i = s.indexOf(op, i + 1)) {
        if (!isSign(s, i))
            return i;
    }
    return -1;
}

bool hasOperator(const QString& s)
{
    for (QChar op : kOperators) {
        if (findBinaryOperator(s, op) >= 0)
            return true;
    }
    return false;
}

// A computed number as the formula holds it: ".25", "-.5", "1E+15".
QString writeNumber(double value)
{
    QString s = vb::CStr(value);
    if (s.startsWith(u"0."))
        s.remove(0, 1);
    else if (s.startsWith(u"-0."))
        s.remove(1, 1);
    return s;
}

double checked(double value)
{
    if (std::isnan(value))
        throw vb::VbError(InvalidCall);
    if (std::isinf(value))
        throw vb::VbError(Overflow);
    return value;
}

// A text as a number: its longest leading decimal number after any leading
// blanks, with "E" as the only exponent letter (so "3d6" reads as 3); 0 when
// there is none.
double readNumber(const QString& text)
{
    static const QRegularExpression leading(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([Ee][+-]?[0-9]+)?"));
    // Leading blanks are dropped first. "  2.5E3x" reads as 2500, and a name left unreplaced, such
    // as "HP", reads as 0.
    const QRegularExpressionMatch match = leading.match(vb::LTrim(text));
    return match.hasMatch() ? checked(match.captured(0).toDouble()) : 0;
}

// The operation around the operator at position p (0-based): the span it
// covers and its operands, names already replaced by their values.
struct Operation {
    qsizetype start;
    qsizetype end;
    QString left;
    QString right;
};

QString valueOfName(const QString& operand, const QString& variableList)
{
    // Only an operand holding a name character is looked up. The key carries "|" and "=", so "HP"
    // never matches an entry "HPMAX=". The value runs to the next "|", and an unknown name comes
    // back unchanged.
    bool isName = false;
    for (QChar c : operand)
        isName = isName || inNameRange(c);
    if (!isName)
        return operand;
    const QString key = u'|' + operand.toUpper() + u'=';
    const qsizetype at = variableList.indexOf(key);
    if (at < 0)
        return operand;
    const qsizetype from = at + key.size();
    return variableList.mid(from, variableList.indexOf(u'|', from) - from);
}

Operation FindOperands(const QString& s, qsizetype p, const QString& variableList)
{
    // Scans outward from the operator over operand characters. In "2+3*4" with p at 3, start is 2
    // and end is 4, giving the operands "3" and "4".
    qsizetype start = p;
    while (start > 0 && isOperandChar(s, start - 1))
        --start;
    qsizetype end = p;
    while (end + 1 < s.size() && isOperandChar(s, end + 1))
        ++end;
    return {start, end, valueOfName(s.mid(start, p - start), variableList),
            valueOfName(s.mid(p + 1, end - p), variableList)};
}

// SUM: the total of every variable whose name matches the pattern ("@" is "*").
vb::Integer SumMatchingVariables(QString pattern, const ExpVarList& vars)
{
    // A "*" inside the group would already have been reduced as a product before SUM sees it, so
    // "@" stands in its place.
    pattern.replace(u'@', u'*');
    vb::Integer total = 0;
    // Each matching variable's value goes through CInt and is added as a long long before
    // checkedInteger takes the running total.
    for (const StringPair& e : vars) {
        if (wildcard::matches(e.Text1, pattern, Qt::CaseInsensitive))
            total = vb::checkedInteger(static_cast<long long>(total) + vb::CInt(ExpVarValue(vars, e.Text1)));
    }
    return total;
}

double operate(QChar op, double l, double r)
{
    switch (op.unicode()) {
    case u'^':
        // Zero raised to a negative power, or a negative base with a fractional exponent, raises
        // error 5; 0/0 below raises error 6.
        if ((l == 0 && r < 0) || (l < 0 && r != std::floor(r)))
            throw vb::VbError(InvalidCall);
        return checked(std::pow(l, r));
    case u'*':
        return checked(l * r);
    case u'/':
        if (r == 0)
            throw vb::VbError(l == 0 ? Overflow : DivisionByZero);
        return checked(l / r);
    case u'+':
        return checked(l + r);
    default:
        return checked(l - r);
    }
}

double applyFunction(const QString& name, double x, const QString& group, const ExpVarList& vars)
{
    // Only EXP and TAN are checked for infinity. LOG of zero or less and SQR of a negative number
    // raise error 5.
    if (name == u"ABS")
        return std::fabs(x);
    if (name == u"ATN")
        return std::atan(x);
    if (name == u"COS")
        return std::cos(x);
    if (name == u"EXP")
        return checked(std::exp(x));
    if (name == u"FIX")
        return std::trunc(x);
    if (name == u"INT")
        return std::floor(x);
    if (name == u"LOG") {
        if (x <= 0)
            throw vb::VbError(InvalidCall);
        return std::log(x);
    }
    if (name == u"SGN")
        return (x > 0) - (x < 0);
    if (name == u"SIN")
        return std::sin(x);
    if (name == u"SQR") {
        if (x < 0)
            throw vb::VbError(InvalidCall);
        return std::sqrt(x);
    }
    if (name == u"TAN")
        return checked(std::tan(x));
    // Only SUM reaches this line, because evaluate passes only names found in kFunctions. SUM
    // ignores x and sums by the group's text.
    return SumMatchingVariables(group, vars);
}

// Reduces every operator of a group, in the evaluator's order.
QString reduceGroup(QString work, const QString& variableList)
{
    while (true) {
        qsizetype p = -1;
        QChar op;
        for (QChar candidate : kOperators) {
            p = findBinaryOperator(work, candidate);
            if (p >= 0) {
                op = candidate;
                break;
            }
        }
        if (p < 0)
            return work;
        const Operation o = FindOperands(work, p, variableList);
        const double value = operate(op, readNumber(o.left), readNumber(o.right));
        work.replace(o.start, o.end - o.start + 1, writeNumber(value));
    }
}

struct ParenthesisMismatch {};

QString evaluate(QString formula, const ExpVarList& vars)
{
    if (vars.empty())
        throw vb::VbError(SubscriptOutOfRange);
    // Each entry's Text2 is upper-cased and joined between "|" marks, forming the list that
    // valueOfName searches.
    QString variableList = QStringLiteral("|");
    for (const StringPair& e : vars)
        variableList += e.Text2.toUpper() + u'|';
    formula.remove(u' ');

    while (true) {
        const qsizetype close = formula.indexOf(u')');
        const bool hasOpen = formula.contains(u'(');
        // Only presence is compared here. Counts that differ are caught once the inner groups are
        // gone: "((1)" becomes "(1", which then throws.
        if (hasOpen != (close >= 0))
            throw ParenthesisMismatch{};
        // Done when no ")" and no operator remain: a number is returned as it stands, and anything
        // else is looked up as a variable name.
        if (close < 0 && !hasOperator(formula))
            return vb::IsNumeric(formula) ? formula : ExpVarValue(vars, formula);

        qsizetype open = close >= 0 ? formula.lastIndexOf(u'(', close) : -1;
        const bool group = close >= 0 && open >= 0;
        const QString reduced = reduceGroup(group ? formula.mid(open + 1, close - open - 1) : formula, variableList);
        double x = readNumber(reduced);
        if (group && open >= 3) {
            // The three characters before "(" name a function when kFunctions holds them. The
            // replaced span then widens to take them in, so "ABS(-2)" becomes "2".
            const QString name = formula.mid(open - 3, 3).toUpper();
            if (kFunctions.contains(u'/' + name + u'/')) {
                open -= 3;
                x = applyFunction(name, x, reduced, vars);
            }
        }
        const QString written = writeNumber(x);
        if (group)
            formula.replace(open, close - open + 1, written);
        else
            formula = written;
    }
}

} // namespace

QString EvaluateFormula(const QString& formula, const ExpVarList& expVars)
{
    // Both error kinds end in a message box and an empty result; any other exception passes
    // through.
    try {
        return evaluate(formula, expVars);
    } catch (const ParenthesisMismatch&) {
        msgbox::show(QStringLiteral("Parenthesis missmatch - check your opens and closes!"),
                     msgbox::Critical | msgbox::OKOnly, kAdvisorTitle);
    } catch (const vb::VbError& e) {
        msgbox::show(QStringLiteral("An error occurred '%1' while trying to evaluate this formula.").arg(e.description()),
                     msgbox::Critical | msgbox::OKOnly, kAdvisorTitle);
    }
    return QString();
}

QString EvaluateFormula(const QString& formula) { return EvaluateFormula(formula, ExpVars); }

QString ExpVarValue(const ExpVarList& vars, const QString& name)
{
    // Names match after lowerTrim, and the last matching entry wins. The value is the part of
    // Text2 between its first and second "="; an empty result means no match.
    QString value;
    for (const StringPair& e : vars) {
        if (vb::lowerTrim(e.Text1) == vb::lowerTrim(name))
            value = e.Text2.section(u'=', 1, 1);
    }
    return value;
}
