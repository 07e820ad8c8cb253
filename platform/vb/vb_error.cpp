/*
 * Maps VB run-time error numbers to their standard message text and builds VbError exceptions that
 * carry a number and a description. The one-argument constructor looks the text up in a fixed
 * table and hands it to the two-argument one. That constructor stores the number and the QString
 * text, and also passes the text to std::runtime_error, so what() and description() agree.
 */
#include "platform/vb/vb_error.h"

#include <QHash>

namespace vb {

namespace {
// The table is a function-local static, so it is built once, on the first call, with thread-safe
// initialisation. Callers get a reference to it and never copy it.
const QHash<int, QString>& descriptions()
{
    // Keys are VB error numbers. Texts need not be unique: 501 and 5008 both map to "Illegal
    // assignment", so a text cannot be turned back into one number.
    static const QHash<int, QString> table = {
        {3, "Return without GoSub"},
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {7, "Out of memory"},
        {9, "Subscript out of range"},
        {10, "This array is fixed or temporarily locked"},
        {11, "Division by zero"},
        {13, "Type mismatch"},
        {14, "Out of string space"},
        {17, "Can't perform requested operation"},
        {28, "Out of stack space"},
        {35, "Sub or Function not defined"},
        {48, "Error in loading DLL"},
        {51, "Internal error"},
        {52, "Bad file name or number"},
        {53, "File not found"},
        {54, "Bad file mode"},
        {55, "File already open"},
        {57, "Device I/O error"},
        {58, "File already exists"},
        {61, "Disk full"},
        {62, "Input past end of file"},
        {67, "Too many files"},
        {68, "Device unavailable"},
        {70, "Permission denied"},
        {71, "Disk not ready"},
        {74, "Can't rename with different drive"},
        {75, "Path/File access error"},
        {76, "Path not found"},
        {91, "Object variable not set"},
        {92, "For loop not initialized"},
        {94, "Invalid use of Null"},
        {322, "Can't create necessary temporary file"},
        {380, "Invalid property value"},
        {381, "Invalid property array index"},
        {424, "Object required"},
        {429, "ActiveX component can't create object"},
        {430, "Class doesn't support Automation"},
        {432, "File name or class name not found during Automation operation"},
        {438, "Object doesn't support this property or method"},
        {440, "Automation error"},
        {445, "Object doesn't support this action"},
        {446, "Object doesn't support named arguments"},
        {447, "Object doesn't support current locale setting"},
        {448, "Named argument not found"},
        {449, "Argument not optional"},
        {450, "Wrong number of arguments or invalid property assignment"},
        {451, "Object not a collection"},
        {453, "Specified DLL function not found"},
        {457, "This key is already associated with an element of this collection"},
        {458, "Variable uses an Automation type not supported in VBScript"},
        {462, "The remote server machine does not exist or is unavailable"},
        {481, "Invalid picture"},
        {500, "Variable is undefined"},
        {501, "Illegal assignment"},
        {502, "Object not safe for scripting"},
        {503, "Object not safe for initializing"},
        {504, "Object not safe for creating"},
        {505, "Invalid or unqualified reference"},
        {506, "Class not defined"},
        {507, "An exception occurred"},
        {5008, "Illegal assignment"},
        {5017, "Syntax error in regular expression"},
        {5018, "Unexpected quantifier"},
        {5019, "Expected ']' in regular expression"},
        {5020, "Expected ')' in regular expression"},
        {5021, "Invalid range in character set"},
        {32811, "Element not found"},
    };
    return table;
}
} // namespace

QString VbError::standardDescription(int number)
{
    // QHash::value never inserts a missing key and returns a default-constructed QString for one,
    // so a number outside the table, such as 4, gives an empty text.
    return descriptions().value(number);
}

// Delegates to the two-argument constructor. VbError(4) therefore carries number 4, an empty
// description() and an empty what().
VbError::VbError(int number)
    : VbError(number, standardDescription(number))
{
}

// The text is converted once with toStdString (UTF-8) for what(), while description_ keeps the
// original QString. Both are fixed at construction.
VbError::VbError(int number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number), description_(description)
{
}

} // namespace vb
