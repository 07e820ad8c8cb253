// Armour-class bonuses of the NPC and Equipment objects reach the main
// window's armour-class items once the list keepers are installed.
#include "core/npc_record.h"
#include "equipment/aspects.h"
#include "equipment/equipment_object.h"
#include "platform/vbscript/engine.h"
#include "scripting/npc_object.h"
#include "statblock_output/lines/qxmain_script_modifiers.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {

class ArmourClassItems : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurrentNPC = NPCRecord{};
        CurrentNPC.ArmorItems.resize(1);
        ResetAspects();
        installNpcListKeepers();
        engine.addObject(QStringLiteral("NPC"), NPCRef());
        engine.addObject(QStringLiteral("Equipment"), EquipmentRef());
    }

    vbs::Engine engine;
};

TEST_F(ArmourClassItems, NaturalArmourAddsUp)
{
    engine.executeStatement(QStringLiteral("NPC.NaturalArmorMod 2, \"Racial\""));
    engine.executeStatement(QStringLiteral("NPC.NaturalArmorMod 1, \"Racial\""));
    ASSERT_EQ(CurrentNPC.ArmorItems.size(), 1u);
    const NPCArmor& natural = CurrentNPC.ArmorItems[0];
    EXPECT_EQ(natural.Type, "natural");
    EXPECT_EQ(natural.Source, "Racial");
    EXPECT_EQ(natural.FlagText, "yes");
    EXPECT_EQ(natural.EnhancedAC, 3);
}

TEST_F(ArmourClassItems, EquipmentBonusIsAppliedOncePerPair)
{
    EXPECT_TRUE(engine.eval(QStringLiteral("Equipment.ACModifier(\"deflection\", 2, \"Ring\", \"deflection\")")).toBool());
    EXPECT_FALSE(engine.eval(QStringLiteral("Equipment.ACModifier(\"deflection\", 3, \"Cloak\", \"deflection\")")).toBool());
    ASSERT_EQ(CurrentNPC.ArmorItems.size(), 1u);
    const NPCArmor& ring = CurrentNPC.ArmorItems[0];
    EXPECT_EQ(ring.Type, "deflection");
    EXPECT_EQ(ring.EnhancedAC, 2);
    EXPECT_EQ(ring.FlagText, "No");
    EXPECT_TRUE(ring.Name.contains("ring"));
}

} // namespace
