#pragma once
// VBScript's operators on Variants: coercion, Integer -> Long -> Double widening
// on overflow, Null propagation, and the comparison rules for numbers and text.
#include "platform/vb/variant.h"
#include "platform/vbscript/ast.h"

namespace vbs {

// leftIsLiteral/rightIsLiteral: a comparison of a number with a text constant
// converts the constant to the other side's type.
vb::Variant binaryOp(Op op, const vb::Variant& a, const vb::Variant& b, bool leftIsLiteral = false,
                     bool rightIsLiteral = false);
vb::Variant unaryOp(Op op, const vb::Variant& a);
// An operand of & as text (Null as nothing): text in place, whole numbers
// written into digits, anything else converted into owned.
QStringView concatText(const vb::Variant& v, vb::WholeDigits& digits, QString& owned);
// target = a & b, written over the target's text when nothing else shares it.
void concatInto(vb::Variant& target, const vb::Variant& a, const vb::Variant& b);

// A condition's truth (If, While ...); Null counts as False.
bool isTrue(const vb::Variant& v);

// Comparison result: -1, 0, 1, or 2 when either side is Null.
int compareValues(const vb::Variant& a, const vb::Variant& b, bool leftIsLiteral, bool rightIsLiteral,
                  Qt::CaseSensitivity cs = Qt::CaseSensitive);

} // namespace vbs
