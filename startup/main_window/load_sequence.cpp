#include "startup/main_window/load_sequence.h"

#include "core/config_record.h"
#include "core/debug_log.h"
#include "core/os_info.h"
#include "core/files/paths.h"
#include "core/message_box.h"
#include "core/shared_state.h"
#include "platform/forms/forms.h"
#include "platform/vb/vb_error.h"
#include "platform/vbscript/engine.h"
#include "startup/chooser/app_utilities.h"
#include "startup/rule_tables/deities.h"
#include "startup/chooser/designer_options_file.h"
#include "startup/rule_tables/feat_selection.h"
#include "startup/rule_tables/load_failure.h"
#include "startup/chooser/frm_setting_selection.h"
#include "startup/main_window/frm_system_debug.h"
#include "startup/chooser/lifecycle.h"
#include "startup/rule_tables/main_option_lists.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/main_window/option_panel.h"
#include "startup/main_window/qx_main.h"
#include "startup/rule_tables/rule_tables.h"
#include "startup/chooser/script_install.h"
#include "startup/chooser/start_state.h"
#include "startup/main_window/trait_lists.h"
#include "startup/plugins/plugin_menu.h"
#include "startup/chooser/version.h"

#include <QDir>
#include <functional>
#include <vector>

namespace {
struct Step {
    const char* name;
    std::function<void(QXMain&)> run;
    QStringList lines;
};

// A slot another subsystem fills; empty until that subsystem is built.
std::function<void(QXMain&)> part(MainWindowParts::Step MainWindowParts::*slot)
{
    return [slot](QXMain& window) {
        if (const auto& run = mainWindowParts().*slot)
            run(window);
    };
}

template <class T>
void withControl(QXMain& window, const char* name, const std::function<void(T&)>& change)
{
    if (T* control = window.findControl<T>(QString::fromLatin1(name)))
        change(*control);
}

void setDropHeights(QXMain& window)
{
    if (OSInfo().OS_Name.contains(QStringLiteral("Windows 98")))
        return;
    if (auto* race = window.findControl<forms::ComboBox>(QStringLiteral("cboRaceSelection")))
        SetComboDropHeight(15, *race);
    for (forms::Control* c : window.Controls()) {
        auto* combo = dynamic_cast<forms::ComboBox*>(c);
        if (!combo || combo->Index() < 0)
            continue;
        if (combo->Name() == QStringLiteral("cboClassSelection"))
            SetComboDropHeight(11, *combo);
        else if (combo->Name() == QStringLiteral("cboClassLevel"))
            SetComboDropHeight(10, *combo);
    }
}

// Creates a folder of the install folder unless a folder or file of that name exists.
void makeFolder(const char* name)
{
    const QString path = paths::inInstall(QString::fromLatin1(name));
    if (!DirectoryExists(path) && !QDir().mkdir(path))
        throw vb::VbError(75, QStringLiteral("Path/File access error: ") + path);
}

// Fills a picker of the window; hides it with its label when the loader says
// so, and never shows it (the game mode may have hidden it).
void fillPicker(QXMain& window, const char* comboName, const char* labelName, const ChoiceList& choices)
{
    auto* combo = window.findControl<forms::ComboBox>(QString::fromLatin1(comboName));
    if (!combo)
        return;
    combo->Clear();
    for (const QString& entry : choices.entries)
        combo->AddItem(entry);
    if (combo->ListCount() > 0)
        combo->setListIndex(0);
    if (choices.visible)
        return;
    combo->setVisible(false);
    if (auto* label = window.findControl<forms::Control>(QString::fromLatin1(labelName)))
        label->setVisible(false);
}

// The rule tables, the alignment picker and both domain pickers ("Deity" and
// the catalogue's domains).
void loadRulesData(QXMain& window)
{
    const auto& traitEntries = mainWindowParts().TraitEntries;
    const RuleDataLists lists = LoadRulesData(traitEntries ? traitEntries() : std::vector<TraitListEntry>{});
    fillPicker(window, "cboAlignment", "Label13", lists.alignments);
    for (int index : {0, 1}) {
        auto* domains = window.findControl<forms::ComboBox>(QStringLiteral("cboDomainSelection"), index);
        if (!domains)
            continue;
        domains->Clear();
        for (const QString& domain : lists.domains)
            domains->AddItem(domain);
        domains->setListIndex(0);
    }
}

void setDefaultStatBlock(QXMain& window)
{
    withControl<forms::Label>(window, "lblPoints", [](forms::Label& l) { l.setCaption(QStringLiteral("0")); });
    withControl<forms::ComboBox>(window, "cboStatBlockFormat",
                                 [](forms::ComboBox& c) { c.setText(Config.DefaultStatBlock); });
}

std::vector<Step> loadSteps()
{
    using P = MainWindowParts;
    auto log = [](std::initializer_list<const char*> lines) {
        QStringList list;
        for (const char* l : lines)
            list << QString::fromLatin1(l);
        return list;
    };
    return {
        {"ResetEDTDS", part(&P::ResetEDTDS), {}},
        {"LoadDesignerOptionsFile", [](QXMain&) { LoadDesignerOptionsFile(); }, {}},
        {"HookWindow", [](QXMain& w) { if (!IsRunningInIDE()) w.HookWindow(&w); }, {}},
        {"DesignerPath", [](QXMain&) { DesignerPath = paths::installFolder(); }, {}},
        {"DefaultDesignerOptions",
         [](QXMain& w) { w.DefaultDesignerOptions = QStringLiteral(":1:1:0:0:0:0:1:0:0:1:1:1:1:1:1:1:1:0:"); }, {}},
        {"LoadDebugWindow", [](QXMain&) { frmSystemDebug::instance(); }, {}},
        {"SetComboDropHeight", setDropHeights, {}},
        {"BuildPluginMenu", BuildPluginMenu, log({"Loading: Debug System"})},
        {"NewInstall", [](QXMain&) { NewInstall(); }, log({"Loading: New Install Checking"})},
        {"LoadNPCConfig", [](QXMain& w) { w.LoadNPCConfig(); },
         log({"Loading: NPC Configuration", "Loading: NPC Configuration 1"})},
        {"SetGameMode", [](QXMain& w) { SetGameMode(w); }, log({"Loading: NPC Configuration 2"})},
        {"UpdateScripts", [](QXMain&) { UpdateScripts(); }, log({"Loading: Initializing System"})},
        {"CreateStatblocksFolder", [](QXMain&) { makeFolder("statblocks"); }, {}},
        {"CreateTemplatesFolder", [](QXMain&) { makeFolder("templates"); },
         log({"Loading: Created Default Directory Structure"})},
        {"ResetNPCList", [](QXMain&) { ResetNPCList(); }, {}},
        {"Title", [](QXMain& w) { w.setCaption(MainWindowTitle(Config.SettingName)); }, {}},
        {"StatBlockTabCaption",
         [](QXMain& w) {
             withControl<forms::TabStrip>(w, "SSTab3", [](forms::TabStrip& t) {
                 t.setTabCaption(0, QStringLiteral("Stat Block [Formatted]"));
             });
         }, {}},
        {"ResetCreatureIndex", [](QXMain&) { CreatureIndex = 0; }, {}},
        {"ResetSpellSchools", [](QXMain&) { ResetSpellSchools(); }, {}},
        {"LoadSpellSelections", part(&P::LoadSpellSelections), {}},
        {"HideQualityLabel",
         [](QXMain& w) { withControl<forms::Control>(w, "QualityLabel", [](forms::Control& c) { c.setVisible(false); }); },
         {}},
        {"FillSpellSchools", [](QXMain&) { FillSpellSchools(); }, {}},
        {"SclInclude", part(&P::IncludeTraits), log({"Loading: Some Default Data Loaded ", "Loading: Monster DB Loaded"})},
        {"BuildMainArrays", [](QXMain&) {}, log({"Loading: Building Main Arrays"})},
        {"LoadMainLists", LoadMainLists, log({"Loading: Loading Main List"})},
        {"mnuRebuildInfo_Click", [](QXMain& w) { w.mnuRebuildInfo_Click(); }, log({"Loading: Rebuild Menus"})},
        {"InitFactorTables", [](QXMain&) { InitFactorTables(); }, log({"Loading: Factor System Engaged"})},
        {"LoadRulesData", loadRulesData, log({"Loading: Pre Data In Place"})},
        {"LoadSpellList", part(&P::LoadSpellLists), log({"Loading: Spell Data Loaded"})},
        {"ResetSpellWorkLists", part(&P::ResetSpellWorkLists), log({"Loading: Specific Data Loaded"})},
        {"PopulateWeaponDesigner", part(&P::PopulateWeaponDesigner), log({"Loading: Weapon Designer Loaded"})},
        {"PopulateFeatDesigner", part(&P::PopulateFeatDesigner), log({"Loading: Feat Designer Loaded"})},
        {"LoadBackgroundPackages", part(&P::LoadBackgroundPackages), log({"Loading: Skill AI Operational"})},
        {"LoadGods", [](QXMain& w) { fillPicker(w, "cboDeity", "Label22", LoadGods()); }, {}},
        {"LoadFSA", [](QXMain&) { LoadFSA(); }, log({"Loading: Loaded Gods"})},
        {"ResetCreatures", [](QXMain&) { Creatures.assign(1, nullptr); }, log({"Loading: Reset NPC Structure"})},
        {"DefaultStatBlock", setDefaultStatBlock, log({"Loading: Establish Default Statblock"})},
    };
}

void runSteps(const std::vector<Step>& steps, QXMain& window)
{
    for (const Step& step : steps) {
        const QString failure = RunGuarded([&] { step.run(window); });
        if (lifecycle::ending())
            return;
        for (const QString& line : step.lines)
            DebugLogAlways(line);
        if (!failure.isEmpty())
            DebugLogAlways(QStringLiteral("Failed: %1: %2").arg(QString::fromLatin1(step.name), failure));
    }
}
} // namespace

QString MainWindowTitle(const QString& settingName)
{
    return QStringLiteral("Quorvane - %1 [Version %2.%3.%4] ")
        .arg(settingName)
        .arg(version::Major)
        .arg(version::Minor)
        .arg(version::Revision);
}

QString RunGuarded(const std::function<void()>& run)
{
    try {
        run();
        return {};
    } catch (const vbs::ScriptException& e) {
        const QString file = e.error().sourceName.isEmpty() ? QString() : e.error().sourceName + u' ';
        return QStringLiteral("%1 (%2line %3)").arg(e.description(), file).arg(e.error().line);
    } catch (const vb::VbError& e) {
        return e.description().isEmpty() ? QStringLiteral("error %1").arg(e.number()) : e.description();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    }
}

void RunLoadSequence(QXMain& window)
{
    // A rule file the program cannot use is named at once: the log that says
    // so is deleted by the next generation.
    StartGatheringLoadFailures();
    runSteps(loadSteps(), window);
    const QString failures = TakeLoadFailureReport();
    if (!failures.isEmpty() && !lifecycle::ending())
        msgbox::show(failures, msgbox::Exclamation, QStringLiteral("Quorvane"));
}

void RunActivation(QXMain& window)
{
    using P = MainWindowParts;
    runSteps({
                 {"LayoutOptionControls", [](QXMain& w) { LayoutOptionControls(w); }, {}},
                 {"SelectMainTab",
                  [](QXMain& w) { withControl<forms::TabStrip>(w, "sst", [](forms::TabStrip& t) { t.setTab(1); }); },
                  {}},
                 {"StoreControlDefaults", [](QXMain& w) { StoreControlDefaults(w); }, {}},
                 {"cboRaceSelection_Click", part(&P::RaceSelectionClick), {}},
                 {"StatOrderArmed", [](QXMain& w) { w.StatOrderArmed = true; }, {}},
                 {"UnloadSettingSelection", [](QXMain&) { frmSettingSelection::unload(); }, {}},
             },
             window);
}
