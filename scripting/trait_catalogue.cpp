#include "scripting/trait_catalogue.h"

#include "platform/vb/same_lower.h"
#include "platform/vb/vb_error.h"
#include "scripting/trait_lists.h"

std::vector<TraitRecord> Traits;

namespace {

// A table never loaded is an error, as reading an undimensioned array would be.
const std::vector<TraitRecord>& loadedTraits()
{
    if (Traits.empty())
        throw vb::VbError(9);
    return Traits;
}

bool raceListHidden()
{
    const TraitListTargets* lists = traitListTargets();
    return lists && !lists->listVisible(QStringLiteral("cboRaceSelection"));
}

} // namespace

QString GetTraitScriptName(const QString& name, const QString& kind)
{
    QString script = QStringLiteral("None");
    for (const TraitRecord& trait : loadedTraits()) {
        if (vb::sameLower(trait.Name, name) && vb::sameLower(trait.Kind, kind))
            script = trait.ScriptFile;
    }
    return script;
}

QString GetTraitBackGround(const QString& name, const QString& kind)
{
    QString background;
    const auto& traits = loadedTraits();
    if (raceListHidden())
        return background;
    for (const TraitRecord& trait : traits) {
        if (vb::sameLowerTrim(trait.Name, name) && vb::sameLowerTrim(trait.Kind, kind))
            background = trait.Background;
    }
    return background;
}

QString GetTraitNameByScript(const QString& scriptFile)
{
    QString name;
    for (const TraitRecord& trait : loadedTraits()) {
        if (trait.ScriptFile == scriptFile)
            name = trait.Name;
    }
    return name;
}
