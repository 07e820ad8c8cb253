#include "core/core_parser.h"

#include "core/files/paths.h"
#include "core/shared_state.h"
#include "core/files/text_file.h"
#include "platform/vb/vb_error.h"
#include "platform/vb/variant.h"
#include "platform/vb/vb_rules.h"

#include <algorithm>

namespace {

const QString kParserError = QStringLiteral("Parser Error: Please Check file");
const QString kYes = QStringLiteral("Yes");
const QString kNo = QStringLiteral("No");

// Nested references deeper than this come from a table that refers to itself.
constexpr int kMaxDepth = 64;
// A table that refers to itself twice grows in breadth too: one request draws
// at most this many texts.
constexpr int kMaxDraws = 1000;

enum { InvalidProcedureCall = 5 };

void setBounds(RandomTableEntry& e, const QString& range)
{
    if (e.TableKind == u"Standard") {
        const qsizetype dash = range.indexOf(u'-');
        e.Low = dash < 0 ? range : range.left(dash);
        e.High = dash < 0 ? range : range.mid(dash + 1).section(u'-', 0, 0);
        return;
    }
    // Alternate tables give one number N, covering 1 to N.
    const double n = vb::CDbl(range);
    if (n == 0 || n == 1) {
        e.Low = e.High = vb::CStr(n);
    } else if (n > 1) {
        e.Low = QStringLiteral("1");
        e.High = vb::CStr(n);
    } else {
        e.Low.clear();
        e.High.clear();
    }
}

bool inTable(const RandomTableEntry& e, const QString& table) { return vb::sameText(e.TableName, table); }

bool covers(const RandomTableEntry& e, int roll) { return vb::CInt(e.Low) <= roll && vb::CInt(e.High) >= roll; }

// The text without brackets when it holds a "[", else without braces when it holds a "{".
QString StripBrackets(const QString& macro)
{
    QString s = macro;
    if (s.contains(u'['))
        return s.remove(u'[').remove(u']');
    if (s.contains(u'{'))
        return s.remove(u'{').remove(u'}');
    return QString();
}

QString ReplaceFirst(const QString& find, const QString& replacement, const QString& text)
{
    const qsizetype at = text.indexOf(find, 0, Qt::CaseInsensitive);
    if (at < 0)
        return text;
    return text.left(at) + replacement + text.mid(at + find.size());
}

// The end of the macro opened at i; an unclosed macro is a data error, except
// at the very start of the text, where it stays as written.
qsizetype macroEnd(const QString& text, qsizetype i, QChar close)
{
    const qsizetype j = text.indexOf(close, i);
    if (j < 0 && i > 0)
        throw vb::VbError(InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument: unclosed '%1' in '%2'")
                                           .arg(text[i], text));
    return j;
}

struct DepthGuard {
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    int& depth_;
};

} // namespace

void CoreParser::LoadFile(const QString& fileName)
{
    const QStringList found = finder_.Search(paths::inInstall(QStringLiteral("Rules")), fileName);
    if (found.size() >= 2)
        readTable(found[1], fileName, entries_);
}

void CoreParser::LoadResources(const QString& name)
{
    const QStringList found = finder_.Search(paths::inInstall(QStringLiteral("Rules/~Misc")), QStringLiteral("*"));
    if (found.size() < 2)
        throw vb::VbError(9, QStringLiteral("Subscript out of range: no file in the folder Rules\\~Misc"));
    readTable(found[1], name, resources_);
}

void CoreParser::SyncObjects(const vb::ObjectRef& form, const vb::ObjectRef&)
{
    if (!form)
        throw vb::VbError(91, QStringLiteral("Object variable or With block variable not set"));
    const int id = form->memberId(QStringLiteral("GetDesignerPath"));
    if (id == vb::Object::NotFound)
        throw vb::VbError(438, QStringLiteral("Object doesn't support this property or method: 'GetDesignerPath'"));
    DesignerPath = form->invoke(id, vb::Object::Access::Get, {}).toString();
}

void CoreParser::readTable(const QString& path, const QString& sourceName, QList<RandomTableEntry>& into)
{
    const auto lines = textfile::readLines(path);
    if (!lines)
        return;

    QString name, kind, noRepeat;
    qsizetype last = 0;
    for (const QString& line : *lines) {
        if (line.startsWith(u'#') || vb::Trim(line).isEmpty())
            continue;
        const qsizetype comma = line.indexOf(u',');
        if (comma < 0) {
            if (line.startsWith(u':') || line.startsWith(u';')) {
                kind = line.startsWith(u':') ? QStringLiteral("Standard") : QStringLiteral("Alternate");
                name = QString(line).remove(line[0]);
                noRepeat = name.startsWith(u'!') ? kYes : kNo;
                name.remove(u'!');
            }
            continue;
        }
        // An entry fills the element written last while its table name is blank.
        if (!vb::Trim(into[last].TableName).isEmpty()) {
            into.append(RandomTableEntry{});
            last = into.size() - 1;
        }
        RandomTableEntry& e = into[last];
        e.SourceFile = sourceName;
        e.TableName = name;
        e.TableKind = kind;
        setBounds(e, line.left(comma));
        e.Text = line.mid(comma + 1);
        e.NoRepeat = noRepeat;
    }
}

QString CoreParser::GetResult(const QString& reference)
{
    if (depth_ == 0)
        draws_ = 0;
    if (depth_ >= kMaxDepth || ++draws_ > kMaxDraws)
        return kParserError;
    const DepthGuard guard(depth_);

    QString table = reference;
    if (reference.contains(u'.')) {
        const QStringList parts = reference.split(u'.');
        LoadFile(parts[0] + QStringLiteral(".tab"));
        table = parts[1];
    }
    if (entries_.size() <= 1)
        return kParserError;
    return FunctionMacro(SimpleMacro(draw(table)));
}

QString CoreParser::draw(const QString& table)
{
    int highest = 0;
    for (const RandomTableEntry& e : entries_) {
        if (inTable(e, table))
            highest = std::max<int>(highest, vb::CInt(e.High));
    }
    int marksWhenChecked = -1;
    int marks = 0;
    while (true) {
        const int roll = dice_.RollDice(QStringLiteral("1d%1").arg(highest));
        QString result;
        for (RandomTableEntry& e : entries_) {
            if (!inTable(e, table) || !covers(e, roll))
                continue;
            if (e.NoRepeat == kYes && e.Used != kYes) {
                result = e.Text;
                e.Used = kYes;
                ++marks;
            } else if (e.NoRepeat == kNo) {
                result = e.Text;
            } else {
                result.clear();
            }
        }
        if (!result.isEmpty())
            return result;
        // Only a new mark can change what later draws give.
        if (marks != marksWhenChecked) {
            if (!canGiveText(table, highest))
                return kParserError;
            marksWhenChecked = marks;
        }
    }
}

// Whether some roll's deciding entry (the last one covering it) still gives a text.
bool CoreParser::canGiveText(const QString& table, int highest) const
{
    struct Bounded {
        int low;
        int high;
        const RandomTableEntry* entry;
    };
    QList<Bounded> candidates;
    for (const RandomTableEntry& e : entries_) {
        if (inTable(e, table))
            candidates.append({vb::CInt(e.Low), vb::CInt(e.High), &e});
    }
    for (int roll = 1; roll <= std::max(highest, 1); ++roll) {
        const auto decider = std::find_if(candidates.crbegin(), candidates.crend(),
                                          [roll](const Bounded& b) { return b.low <= roll && b.high >= roll; });
        if (decider == candidates.crend())
            continue;
        const RandomTableEntry& e = *decider->entry;
        if (!e.Text.isEmpty() && (e.NoRepeat == kNo || (e.NoRepeat == kYes && e.Used != kYes)))
            return true;
    }
    return false;
}

QString CoreParser::SimpleMacro(const QString& text)
{
    QString output = text;
    for (qsizetype i = text.indexOf(u'['); i >= 0; i = text.indexOf(u'[', i + 2)) {
        const qsizetype j = macroEnd(text, i, u']');
        if (j < 0)
            continue;
        const QString macro = text.mid(i, j - i + 1);
        output = ReplaceFirst(macro, GetResult(StripBrackets(macro)), output);
    }
    return output;
}

QString CoreParser::FunctionMacro(const QString& text)
{
    QString output = text;
    for (qsizetype i = text.indexOf(u'{'); i >= 0; i = text.indexOf(u'{', i + 1)) {
        const qsizetype j = macroEnd(text, i, u'}');
        if (j < 0)
            continue;
        const QString macro = text.mid(i, j - i + 1);
        if (macro.contains(u"{Cap~"))
            output.replace(macro, Capitalize(StripBrackets(QString(macro).remove(QStringLiteral("Cap~")))));
        else if (macro.contains(u"{CapEachWord~"))
            output.replace(macro, CapitalizeEachWord(StripBrackets(QString(macro).remove(QStringLiteral("CapEachWord~")))));
    }
    return output;
}

QString CoreParser::Capitalize(const QString& text)
{
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

QString CoreParser::CapitalizeEachWord(const QString& value)
{
    const QString lower = value.toLower();
    const auto isLetter = [](QChar c) { return c >= u'a' && c <= u'z'; };
    QString s = lower;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (isLetter(lower[i]) && (i == 0 || !isLetter(lower[i - 1])))
            s[i] = s[i].toUpper();
    }
    return s;
}
