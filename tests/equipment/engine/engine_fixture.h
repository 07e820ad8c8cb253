#pragma once
// The equipment fixture with what the engine needs besides: the debug window's
// lines, the Designer's services, feats and ticked boxes of the test's choice,
// and an equipment engine holding "equipment.vbs" of the scratch rules folder.
#include "core/debug_log.h"
#include "designer/text_data_store.h"
#include "equipment/engine/engine_run.h"
#include "equipment/equipment_script_engine.h"
#include "tests/equipment/equipment_fixture.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

class WindowLines : public DebugLogHost, public ProgressBarControl {
public:
    bool debugFileTicked() const override { return false; }
    void appendToDebugWindow(const QString& text) override { lines << text.mid(2); }
    ProgressBarControl& creationBar() override { return *this; }
    ProgressBarControl& encounterBar() override { return *this; }
    int value() const override { return 0; }
    int maximum() const override { return 100; }
    void setValue(int) override {}
    bool isVisible() const override { return false; }

    QStringList lines;
};

class EngineFixture : public EquipmentFixture {
protected:
    void SetUp() override
    {
        EquipmentFixture::SetUp();
        setDebugLogHost(&window);
        EquipmentNeighbours& n = equipmentNeighbours();
        n.NPC = [] { return weaponListWindow(); };
        n.Designer = [] { return weaponListWindow(); };
        n.GetTDS = GetTDS;
        n.CorrectNumber = CorrectNumber;
        n.HasFeat = [this](const QString& feat) { return feats.contains(feat); };
        n.OptionTicked = [this](const QString& box) { return ticked.contains(box); };
        n.DMGenieFormat = [this] { return ticked.contains(QStringLiteral("CheckDMG")); };
        n.WealthCRModifier = [this] { return wealthModifier; };
        n.SetNPCWealth = [this](double wealth) { npcWealth << wealth; };
        n.PerChance = [this](vb::Integer) { return chance; };
        n.ModifyAC = [this](const NPCArmor& item, const QString&) { armourClass.push_back(item); };
        CurrentNPC.NPCWealth = QStringLiteral("0");
        CurrentNPC.ACP = -99;
        CurrentNPC.MaxDex = -99;
        CurrentNPC.TDS = TextDataRecords();
        ArmorChoice = {QStringLiteral("Random"), QStringLiteral("Random")};
        ShieldChoice = {QStringLiteral("Random"), QStringLiteral("Random")};
        for (WeaponChoice& choice : WeaponChoices)
            choice.Magic = QStringLiteral("Random");
    }
    void TearDown() override
    {
        setDebugLogHost(nullptr);
        EquipmentFixture::TearDown();
    }

    // "equipment.vbs" of the rules folder, added to a fresh equipment engine
    // that holds "Equipment".
    void equipmentScript(const QString& code)
    {
        write(QStringLiteral("equipment.vbs"), code.toUtf8());
        const EquipmentEngineHandle engine = NewEquipmentScriptEngine();
        engine->addObject(QStringLiteral("Equipment"), EquipmentRef());
        engine->addCode(code);
    }
    void armourRows(std::vector<ArmorItem> rows) { ArmorTable = std::move(rows); }
    void holdOneHandedWeapon()
    {
        CurrentNPC.WeaponItems.front().Name = QStringLiteral("Longsword");
        CurrentNPC.WeaponItems.front().Category = QStringLiteral("one handed melee");
    }
    QStringList linesStartingWith(const char* start) const
    {
        return window.lines.filter(QRegularExpression(u'^' + QRegularExpression::escape(QLatin1String(start))));
    }
    QStringList possessions() const
    {
        QStringList names;
        for (const Possession& item : CurrentNPC.Possessions)
            names << item.Name + QStringLiteral(" - ") + item.Category;
        return names;
    }

    WindowLines window;
    QSet<QString> feats;
    QSet<QString> ticked;
    QString wealthModifier = QStringLiteral("0");
    QList<double> npcWealth;
    bool chance = true;
    std::vector<NPCArmor> armourClass;
};
