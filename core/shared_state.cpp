#include "core/shared_state.h"

#include "core/extended_code.h"

QString DesignerPath;
std::vector<std::shared_ptr<clsCreature>> Creatures;
vb::Integer CreatureIndex = 0;
vb::Integer LastCreatureIndex = 0;
std::array<ChoiceEntry, 6> FixedAbilityChoices;
std::vector<StringPair> ExpVars(1);
std::vector<ModifierEntry> FamiliarSkillBonuses(1);
QString ISBStats;
QString ISBSaves;
std::vector<QString> DSSList(1);
vb::Integer SpellDisplayMode = 0;
QString ISBSkillsByName;
vb::Integer WeaponDetailPass = vb::False;

ExtendedCode& ExtCode()
{
    static ExtendedCode instance;
    return instance;
}
