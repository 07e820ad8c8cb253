#pragma once
// What the other subsystems add to the main window: their controls, and their
// steps of the load sequence and of activation. Each subsystem fills its slots
// from a registration file of its own before the main window is created. A slot
// left empty is a step that is not built yet: the sequence still runs its
// guard and logs its lines.
#include "startup/main_window/trait_lists.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QXMain;

struct MainWindowParts {
    using Step = std::function<void(QXMain&)>;

    // Add controls to the window, in registration order, when it is created.
    std::vector<Step> addControls;

    // Load sequence, in the order it runs them.
    Step ResetEDTDS;             // encounter designer's text-data store
    Step LoadSpellSelections;    // spell selections
    Step IncludeTraits;          // Designer.SclInclude "Traits.vbs"
    Step LoadEquipmentScripts;   // LoadMainLists: equipment engine and tables, "ExeLoad" of "equipment.vbs"
    // LoadMainLists: the item names magic-item box 0 to 12 lists after "Random" and "None".
    std::function<QStringList(int box)> MagicItemNames;
    Step Rehash;                 // mnuRebuildInfo_Click: the stat-block and Traits.vbs engines anew
    Step LoadDesignerData;       // mnuRebuildInfo_Click: "LoadDesignerData" of Traits.vbs
    Step LoadSpellLists;         // SpellTable from "spelllist.txt" and "*_spelllist.txt"
    Step ResetSpellWorkLists;
    Step PopulateWeaponDesigner;
    Step PopulateFeatDesigner;
    Step LoadBackgroundPackages;

    // Activation.
    Step RaceSelectionClick;     // cboRaceSelection_Click

    // The trait catalogue as the trait lists show it, and the trait loader
    // behind "Load Traits File" (given the file's name without its folder).
    std::function<std::vector<TraitListEntry>()> TraitEntries;
    std::function<void(QXMain&, const QString& fileName)> LoadTraits;

    // Designer-option check boxes: the 18 flags in and out.
    std::function<void(QXMain&, const QString& options, const QString& flag)> PutDesignerOptions;
    std::function<QString(QXMain&)> GetDesignerOptions;
};

MainWindowParts& mainWindowParts();
