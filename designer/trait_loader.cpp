/*
 * Reads comma-separated trait files of the rules folder into Traits and into the main window's
 * pick lists. Each non-blank line is split into seven trimmed fields, added by its kind to the
 * matching lists and stored as a TraitRecord. LoadTraits resets Traits to one blank record, clears
 * the lists and seeds their "None" and "Race" entries, reads the base file and then each other
 * "*_traits.txt", flags RPA targets and selects each list's first entry; LoadTraitsFile only
 * appends.
 */
#include "designer/trait_loader.h"

#include "core/debug_log.h"
#include "core/files/paths.h"
#include "core/files/text_file.h"
#include "core/text_helpers.h"
#include "platform/vb/vb_error.h"
#include "scripting/trait_catalogue.h"
#include "scripting/trait_lists.h"
#include "startup/rule_tables/load_failure.h"

#include <QSet>
#include <QStringList>
#include <functional>

namespace {

constexpr int NoIndex = TraitListTargets::NoIndex;
constexpr int FieldCount = 7;

struct PickList {
    const char* name;
    int index;
};

// Every list the catalogue fills, in the order they are emptied and selected.
const PickList allLists[] = {
    {"cboRegion", NoIndex},         {"cboRaceCat", NoIndex},         {"cboRaceSelection", NoIndex},
    {"cboProfession", NoIndex},     {"cboClassSelection", 0},        {"cboClassSelection", 1},
    {"cboClassSelection", 2},       {"cboClassSelection", 3},        {"cboClassSelection", 4},
    {"cboClassSelection", 5},       {"cboClassSelection", 6},        {"cboClassSelection", 7},
    {"cboTemplate", NoIndex},       {"cboBloodline", NoIndex},       {"cboStatBlockFormat", NoIndex},
    {"iScriptOptions", NoIndex},
};

// Runs one step; a failure is passed over.
void passOverScriptError(const std::function<void()>& step)
{
    try {
        step();
    } catch (const vb::VbError&) {
    }
}

void addTo(const PickList& list, const QString& item)
{
    if (TraitListTargets* lists = traitListTargets())
        passOverScriptError([&] { lists->addToList(QString::fromLatin1(list.name), list.index, item); });
}

void addToRange(const char* name, int first, int last, const QString& item)
{
    for (int index = first; index <= last; ++index)
        addTo({name, index}, item);
}

// Field 1 goes to the lists of its kind; unknown kinds fill none.
void listByKind(const QStringList& fields)
{
    // The kind is compared trimmed and lower-cased, so "CLASS" counts as "class"; the name is
    // added as traitFields trimmed it, with its case kept.
    const QString kind = vb::lowerTrim(fields[1]);
    const QString& name = fields[0];
    if (kind == u"class") {
        // A class fills class boxes 0 to 3, and a prestige class fills boxes 4 to 7.
        addToRange("cboClassSelection", 0, 3, name);
    } else if (kind == u"region") {
        addTo({"cboRegion", NoIndex}, name);
    } else if (kind == u"profession") {
        addTo({"cboProfession", NoIndex}, name);
    } else if (kind == u"race") {
        addTo({"cboRaceSelection", NoIndex}, name);
        // A race whose third field is "divider" also becomes a race category, with its hyphens
        // removed and the rest trimmed: "--- Elves ---" gives "Elves".
        if (vb::lowerTrim(fields[2]) == u"divider")
            addTo({"cboRaceCat", NoIndex}, vb::Trim(QString(name).remove(u'-')));
    } else if (kind == u"template") {
        addTo({"cboTemplate", NoIndex}, name);
    } else if (kind == u"prestige class") {
        addToRange("cboClassSelection", 4, 7, name);
    } else if (kind == u"bloodline") {
        addTo({"cboBloodline", NoIndex}, name);
    } else if (kind == u"statblock") {
        addTo({"cboStatBlockFormat", NoIndex}, name);
    } else if (kind == u"npc options") {
        addTo({"iScriptOptions", NoIndex}, name);
    }
}

// A whole number of field 5; 0 when it is not one or leaves the 16-bit range.
vb::Integer levelNumber(const QString& field)
{
    // Rounds half to even before the range check, so "2.5" gives 2, "3.5" gives 4, and "40000"
    // gives 0.
    const auto number = vb::parseNumber(field);
    if (!number)
        return 0;
    const double rounded = vb::roundHalfEven(*number);
    return rounded < -32768 || rounded > 32767 ? vb::Integer(0) : vb::toInteger(rounded);
}

void storeRecord(const QStringList& fields)
{
    TraitRecord record;
    record.Name = fields[0];
    record.Kind = fields[1];
    record.ScriptFile = fields[2];
    record.Field3 = fields[3];
    record.Number = levelNumber(fields[4]);
    record.RPAFlag = fields[5];
    record.Background = fields[6];
    // The first line stored takes the blank record LoadTraits leaves at index 0; every later
    // record is appended.
    if (!Traits.empty() && Traits[0].Name.isEmpty())
        Traits[0] = record;
    else
        Traits.push_back(record);
}

// Seven fields, each trimmed; missing ones are empty.
QStringList traitFields(const QString& line)
{
    QStringList fields = line.split(u',');
    // Resizing pads a short line with empty strings so fields 0 to 6 can always be read, and drops
    // any piece past the seventh.
    fields.resize(FieldCount);
    for (QString& field : fields)
        field = vb::Trim(field);
    return fields;
}

// A file that cannot be read gives nothing; one the program refuses (a FIFO,
// a file past the size limit) is a load error naming it.
void readTraitsFile(const QString& path)
{
    QString why;
    const auto lines = textfile::readLines(path, &why);
    if (!lines) {
        LogIfRefused(path, QStringLiteral("the file ") + why);
        return;
    }
    for (const QString& line : *lines) {
        if (vb::Trim(line).isEmpty())
            continue;
        const QStringList fields = traitFields(line);
        listByKind(fields);
        storeRecord(fields);
    }
}

// The file's full path, or empty (noted in the log) when the name leaves the rules folder.
QString rulesFolderFile(const QString& fileName)
{
    try {
        return paths::confined(paths::rulesFolder(), fileName);
    } catch (const vb::VbError& e) {
        DebugLog(QStringLiteral("Traits file refused: ") + e.description());
        return {};
    }
}

void startLists()
{
    TraitListTargets* lists = traitListTargets();
    if (!lists)
        return;
    for (const PickList& list : allLists)
        passOverScriptError([&] { lists->clearList(QString::fromLatin1(list.name), list.index); });
    const QString none = QStringLiteral("None");
    addTo({"cboRaceCat", NoIndex}, QStringLiteral("Race"));
    // Only class boxes 1 to 3 get a "None" entry; box 0 and the prestige boxes 4 to 7 offer only
    // loaded names.
    addToRange("cboClassSelection", 1, 3, none);
    addTo({"cboBloodline", NoIndex}, none);
    addTo({"cboTemplate", NoIndex}, none);
}

// Flags every record named, trimmed and in any case, by some record's RPA tag.
void flagRPATargets()
{
    QSet<QString> targets;
    // Targets are collected from every record first, so a tag can flag a record that was read
    // before it.
    for (const TraitRecord& named : Traits) {
        const QString target = vb::lowerTrim(TagValue(named.Background, QStringLiteral("RPA")));
        if (!target.isEmpty())
            targets.insert(target);
    }
    if (targets.isEmpty())
        return;
    for (TraitRecord& trait : Traits) {
        if (targets.contains(vb::lowerTrim(trait.Name)))
            trait.RPAFlag = QStringLiteral("y");
    }
}

void selectFirstEntries()
{
    TraitListTargets* lists = traitListTargets();
    if (!lists)
        return;
    for (const PickList& list : allLists) {
        // iScriptOptions is cleared and filled but never given a selection.
        if (QLatin1String(list.name) != QLatin1String("iScriptOptions"))
            passOverScriptError([&] { lists->selectFirst(QString::fromLatin1(list.name), list.index); });
    }
}

} // namespace

void LoadTraitsFile(const QString& fileName)
{
    const QString path = rulesFolderFile(fileName);
    if (!path.isEmpty())
        readTraitsFile(path);
}

void LoadTraits(const QString& baseFileName)
{
    // Leaves one blank record, which storeRecord fills with the first line read.
    Traits.assign(1, TraitRecord{});
    startLists();
    const QString base = rulesFolderFile(baseFileName);
    if (!base.isEmpty())
        readTraitsFile(base);
    for (const QString& path : paths::matchingFiles(paths::rulesFolder(), QStringLiteral("*_traits.txt"))) {
        // The base file is skipped here so it is not read twice when its path also matches
        // "*_traits.txt".
        if (path != base)
            readTraitsFile(path);
    }
    // Flagging waits until every file is read so an RPA tag may name a trait from any file, and
    // selection runs last so it picks from each list's final contents.
    flagRPATargets();
    selectFirstEntries();
}
