#include "skills_feats/background/background_packages.h"

#include "core/debug_log.h"
#include "core/files/paths.h"
#include "core/files/text_file.h"
#include "core/random_source.h"
#include "core/text_helpers.h"
#include "designer/skills/skill_list.h"
#include "designer/skills/skill_table.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/form.h"
#include "platform/vb/vb_error.h"

#include <QFileInfo>
#include <algorithm>

std::vector<BackgroundPackage> BackgroundPackages(1);
std::vector<BackgroundPackage> ChosenBackground(1);

namespace {

constexpr int FieldsPerRecord = 9;
constexpr int SkillChoosers = 7;

// The fields of a package file: separated by commas or line ends; a quoted
// field may hold commas; an unquoted one starts at its first non-blank.
QStringList packageFields(const QString& text)
{
    QStringList fields;
    for (const QString& line : SplitLines(text)) {
        if (vb::Trim(line).isEmpty())
            continue;
        int i = 0;
        const int n = static_cast<int>(line.size());
        while (i <= n) {
            while (i < n && (line[i] == u' ' || line[i] == u'\t'))
                ++i;
            QString field;
            if (i < n && line[i] == u'"') {
                const int close = line.indexOf(u'"', i + 1);
                const int end = close < 0 ? n : close;
                field = line.mid(i + 1, end - i - 1);
                const int comma = line.indexOf(u',', end);
                i = comma < 0 ? n + 1 : comma + 1;
            } else {
                const int comma = line.indexOf(u',', i);
                field = line.mid(i, (comma < 0 ? n : comma) - i);
                i = comma < 0 ? n + 1 : comma + 1;
            }
            fields << field;
        }
    }
    return fields;
}

vb::Integer numberField(const QString& text)
{
    const auto value = vb::parseNumber(text);
    if (!value)
        return 0;
    try {
        return vb::toInteger(*value);
    } catch (const vb::VbError&) {
        return 0;
    }
}

BackgroundPackage packageOf(const QStringList& fields, int at)
{
    BackgroundPackage row;
    row.Profession = fields[at];
    row.ClassList = fields[at + 1];
    row.Race = fields[at + 2];
    row.Region = fields[at + 3];
    row.Skill = fields[at + 4];
    row.StartLevel = numberField(fields[at + 5]);
    row.DecisionBase = numberField(fields[at + 6]);
    row.DecisionPerLevel = numberField(fields[at + 7]);
    row.SkillFactor = fields[at + 8];
    return row;
}

void fillSkillChoosers(forms::Form& window)
{
    for (int i = 0; i < SkillChoosers; ++i) {
        if (auto* skills = window.findControl<forms::ComboBox>(QStringLiteral("cboSkill"), i)) {
            skills->Clear();
            for (const SkillTableEntry& entry : SkillTable)
                skills->AddItem(entry.SkillName);
            if (skills->ListCount() > 0)
                skills->setListIndex(0);
        }
        if (auto* ranks = window.findControl<forms::ComboBox>(QStringLiteral("cboSkillRanks"), i)) {
            ranks->Clear();
            for (int r = 0; r <= 50; ++r)
                ranks->AddItem(QString::number(r));
            ranks->setListIndex(0);
        }
    }
}

} // namespace

void LoadBackgroundPackages(forms::Form* window)
{
    BackgroundPackages.assign(1, BackgroundPackage{});
    for (const QString& path : paths::matchingFiles(paths::rulesFolder(), QStringLiteral("*background.txt")))
        ReadBackgroundFile(QFileInfo(path).fileName());
    if (window)
        fillSkillChoosers(*window);
}

void ReadBackgroundFile(const QString& fileName)
{
    const QString path = paths::confined(paths::rulesFolder(), fileName);
    const QStringList fields = packageFields(textfile::read(path).value_or(QString()));
    const int whole = static_cast<int>(fields.size()) / FieldsPerRecord * FieldsPerRecord;
    // An empty table is written from row 0 on.
    bool intoFirstRow = vb::Trim(BackgroundPackages.front().Profession).isEmpty();
    for (int at = 0; at < whole; at += FieldsPerRecord) {
        if (intoFirstRow)
            BackgroundPackages.front() = packageOf(fields, at);
        else
            BackgroundPackages.push_back(packageOf(fields, at));
        intoFirstRow = false;
    }
    if (whole < fields.size()) {
        DebugLogAlways(QStringLiteral("Background packages: %1 ends inside a record; its last %2 field(s) were skipped")
                           .arg(fileName)
                           .arg(fields.size() - whole));
    }
}

bool MatchesPackageField(const QString& value, const QString& field)
{
    const auto ascii = [](const QString& text) {
        return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    };
    if (!ascii(value) || !ascii(field)) {
        const QString v = value.toLower();
        const QString f = field.toLower();
        return f == u"any" || f == v || f.contains(u':' + v + u':');
    }
    // ASCII text compares alike in any case without lower-case copies.
    if (field.compare(u"any", Qt::CaseInsensitive) == 0 || field.compare(value, Qt::CaseInsensitive) == 0)
        return true;
    const qsizetype size = value.size();
    for (qsizetype at = field.indexOf(value, 1, Qt::CaseInsensitive); at >= 1 && at + size < field.size();
         at = field.indexOf(value, at + 1, Qt::CaseInsensitive)) {
        if (field[at - 1] == u':' && field[at + size] == u':')
            return true;
    }
    return false;
}

void ChooseBackgroundPackage(const QString& profession, const QString& race, const QString& region)
{
    std::vector<BackgroundPackage> chosen;
    for (const BackgroundPackage& row : BackgroundPackages) {
        if (MatchesPackageField(profession, row.Profession) && MatchesPackageField(race, row.Race)
            && MatchesPackageField(region, row.Region)) {
            BackgroundPackage copy = row;
            copy.Applied = 0;
            chosen.push_back(copy);
        }
    }
    if (chosen.empty())
        chosen.resize(1);
    ChosenBackground = std::move(chosen);
}

void BackgroundSkillAI(const QString& className, vb::Integer level)
{
    const QString entering = QStringLiteral("Entering Background skill AI");
    DebugLog(entering);
    if (ChosenBackground.empty() || ChosenBackground.front().Profession.isEmpty()) {
        DebugLog(QStringLiteral("Leaving Background skill AI"));
        return;
    }
    DebugLog(entering + QStringLiteral(": Package Check"));
    const QString upper = vb::CStr(static_cast<long long>(ChosenBackground.size()) - 1);
    for (std::size_t j = 0; j < ChosenBackground.size(); ++j) {
        BackgroundPackage& row = ChosenBackground[j];
        // Each of these lines is followed by another before anything can fail.
        DebugLogPassing([&] { return entering + QStringLiteral(": %1 of %2").arg(static_cast<qulonglong>(j)).arg(upper); });
        if (!MatchesPackageField(className, row.ClassList))
            continue;
        DebugLogPassing([&] { return entering + QStringLiteral(": Passed Class Check"); });
        if (level < row.StartLevel)
            continue;
        DebugLogPassing([&] { return entering + QStringLiteral(": Starting Level Check"); });
        DebugLogPassing([&] {
            return entering + QStringLiteral(": Skill Info [%1 - %2 - %3]").arg(row.Skill, row.SkillFactor, vb::CStr(level));
        });
        DebugLog(entering + QStringLiteral(": Skill Decision [%1 - %2 - %3]")
                                .arg(row.Skill, vb::CStr(row.DecisionBase), vb::CStr(row.DecisionPerLevel)));
        const vb::Integer perLevel = vb::checkedInteger(static_cast<long long>(row.DecisionPerLevel) * level);
        const vb::Integer decision = vb::checkedInteger(static_cast<long long>(perLevel) + row.DecisionBase);
        if (!BackgroundSkillRoll(decision, row.Skill))
            continue;
        const double weight = vb::CDbl(row.SkillFactor);
        DebugLog(entering + QStringLiteral(": Adding new skill Check - %1 [Skill Factor: %2]").arg(row.Skill, vb::CStr(weight)));
        AddSkill(row.Skill, weight, 0, 0);
        row.Applied = 1;
    }
    DebugLog(QStringLiteral("Leaving Background skill AI"));
}

bool BackgroundSkillRoll(vb::Integer chance, const QString& skill)
{
    const int draw = static_cast<int>(randomness::source().next() * 99 + 1);
    if (chance < draw)
        return false;
    return !HasSkill(skill);
}

std::vector<StringPair> BackgroundPackageSkills()
{
    std::vector<StringPair> rows;
    for (const BackgroundPackage& row : BackgroundPackages)
        rows.push_back(StringPair{row.Profession, row.Skill});
    return rows;
}
