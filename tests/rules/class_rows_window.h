#pragma once
// The program window on the bundled setting, driven row by row: a race, the
// class and prestige-class rows ("Fighter 5, Wizard 5"), a seeded random
// source, and the real "Generate NPC" button.
#include "platform/forms/command_button.h"
#include "platform/forms/label.h"
#include "tests/rules/rules_checker.h"
#include "tests/rules/rules_window.h"
#include "tests/rules/seeded_random.h"

#include <algorithm>
#include <string>

inline bool bundledPrestigeClass(const QString& name)
{
    return name == u"Ashen Scholar" || name == u"Emberhold Warden" || name == u"Roadwarden Scout";
}

// "Fighter 5, Wizard 3": the classes and their levels.
inline std::vector<ClassLevel> classList(const std::string& text)
{
    std::vector<ClassLevel> list;
    for (const QString& item : QString::fromStdString(text).split(u',', Qt::SkipEmptyParts)) {
        const QString trimmed = item.trimmed();
        const int blank = trimmed.lastIndexOf(u' ');
        list.push_back({trimmed.left(blank), trimmed.mid(blank + 1).toInt()});
    }
    return list;
}

struct ClassRowsWindow : BundledRulesWindow {
    void TearDown() override
    {
        randomness::setSource(nullptr);
        BundledRulesWindow::TearDown();
    }

    // Chooses the race, the rows (every other row "None") and then the
    // alignment, seeds the random source, empties the debug window and
    // presses the button.
    void generateRows(const QString& race, const std::string& rows, unsigned seed,
                      const QString& alignment = QStringLiteral("Random"))
    {
        for (int row = 1; row < 8; ++row) {
            choose("cboClassSelection", row, QStringLiteral("None"));
            choose("cboClassLevel", row, QStringLiteral("0"));
        }
        int classRow = 0, prestigeRow = 4;
        for (const ClassLevel& pick : classList(rows)) {
            const int row = bundledPrestigeClass(pick.name) ? prestigeRow++ : classRow++;
            choose("cboClassSelection", row, pick.name);
            choose("cboClassLevel", row, QString::number(pick.level));
        }
        choose("cboRaceSelection", -1, race);
        choose("cboAlignment", -1, alignment);
        randomness::setSource(std::make_unique<SeededRandom>(seed));
        boxes.prompts.clear();
        frmSystemDebug::instance().Text1.setText(QString()); // the gear check reads this run's purchases
        control<forms::CommandButton>("cmdGenerateNPC").press();
    }
    QString notice() const
    {
        const auto& label = control<forms::Label>("QualityLabel");
        return label.Visible() ? label.Caption() : QString();
    }
    // Every weapon box and feat slot back on "Random".
    void clearPicks()
    {
        for (const char* box : {"cboOneHanded1", "cboOneHanded2", "cboTwoHanded", "cboRanged"})
            choose(box, -1, QStringLiteral("Random"));
        for (int slot = 0; slot < 7; ++slot)
            choose("cboFeatDesigner", slot, QStringLiteral("Random"));
    }
};

// The weapons the character's Exotic Weapon Proficiency feats name.
inline QStringList exoticProficiencies()
{
    QStringList details;
    for (const NPCFeat& feat : CurrentNPC.Feats) {
        if (feat.FeatName == u"Exotic Weapon Proficiency")
            details << feat.FeatDetail;
    }
    return details;
}

inline bool carriesWeapon(const QString& weapon)
{
    return std::any_of(CurrentNPC.WeaponItems.begin(), CurrentNPC.WeaponItems.end(),
                       [&](const NPCWeapon& w) { return w.BaseName.compare(weapon, Qt::CaseInsensitive) == 0; });
}
