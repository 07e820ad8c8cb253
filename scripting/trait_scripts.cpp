#include "scripting/trait_scripts.h"

#include "core/files/files.h"
#include "core/message_box.h"
#include "core/npc_record.h"
#include "core/files/paths.h"
#include "platform/vb/same_lower.h"
#include "scripting/script_engine.h"
#include "scripting/script_error_report.h"
#include "scripting/trait_catalogue.h"
#include "scripting/trait_lists.h"

namespace {

QString templateListText()
{
    const TraitListTargets* lists = traitListTargets();
    return lists ? lists->listText(QStringLiteral("cboTemplate")) : QString();
}

// Runs a step of the pre-race pass; its failure is passed over.
template <class Step>
void passOver(Step step)
{
    try {
        step();
    } catch (const vb::VbError&) {
    }
}

void runPreRaceTemplate(const QString& templateName)
{
    const QString kind = QStringLiteral("Template");
    passOver([&] { LoadTraitScript(templateName, kind); });
    QString script = QStringLiteral("None");
    passOver([&] { script = GetTraitScriptName(templateName, kind); });
    if (script != u"None")
        passOver([&] { ScriptEngine().run(ScriptBaseName(script) + QStringLiteral("TemplatePreRace")); });
}

void runTemplate(const QString& templateName)
{
    const QString kind = QStringLiteral("Template");
    LoadTraitScript(templateName, kind);
    const QString script = GetTraitScriptName(templateName, kind);
    if (script != u"None")
        ScriptEngine().run(ScriptBaseName(script) + QStringLiteral("Template"));
}

} // namespace

QString ScriptBaseName(const QString& scriptFile)
{
    return scriptFile.section(u'.', 0, 0);
}

void LoadTraitScript(const QString& name, const QString& kind)
{
    // Copies: a script's top-level code may reload the catalogue while it is added.
    std::vector<TraitRecord> matching;
    for (const TraitRecord& trait : Traits) {
        if (vb::sameLower(trait.Name, name) && vb::sameLower(trait.Kind, kind))
            matching.push_back(trait);
    }
    for (const TraitRecord& trait : matching) {
        CurrentNPC.ClassSlots[RaceSlot].ScriptFile = trait.ScriptFile;
        const QString code = ReadWholeFile(paths::confined(paths::rulesFolder(), trait.ScriptFile));
        ScriptEngine().addCode(code, trait.ScriptFile);
        if (kind == u"Race")
            CurrentNPC.Scripts.RaceCode = code;
        else if (kind == u"Class" || kind == u"Prestige Class")
            CurrentNPC.Scripts.ClassCode = code;
    }
}

void ResolveTemplates(vb::Integer, const QString& preRaceFlag)
{
    const QString templateName = templateListText();
    if (vb::lowerTrim(templateName) == u"none")
        return;
    if (vb::Trim(preRaceFlag).isEmpty())
        runTemplate(templateName);
    else
        runPreRaceTemplate(templateName);
}

void LoadDomainCode()
{
    try {
        CurrentNPC.Scripts.DomainCode = ReadWholeFile(paths::ruleFile(QStringLiteral("domains.vbs")));
    } catch (const vb::VbError& error) {
        msgbox::show(ScriptErrorReport(DomainErrorSite(), error), msgbox::OKOnly, QStringLiteral("Quorvane"));
    }
}
