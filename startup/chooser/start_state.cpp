#include "startup/chooser/start_state.h"

std::array<StringSextet, 9> SpellSchools;
std::vector<StringPair> NPCList(1);

void ResetNPCList() { NPCList.assign(1, StringPair{}); }

void ResetSpellSchools() { SpellSchools.fill(StringSextet{}); }

void FillSpellSchools()
{
    SpellSchools = {{
        {QStringLiteral("ssUNIVERSAL"), QStringLiteral("Universal"), QStringLiteral("Universalist"), QStringLiteral("U"), QString(), QString()},
        {QStringLiteral("ssABJURATION"), QStringLiteral("Abjuration"), QStringLiteral("Abjurer"), QStringLiteral("A"), QStringLiteral("N"), QString()},
        {QStringLiteral("ssCONJURATION"), QStringLiteral("Conjuration"), QStringLiteral("Conjurer"), QStringLiteral("C"), QStringLiteral("EV"), QString()},
        {QStringLiteral("ssDIVINATION"), QStringLiteral("Divination"), QStringLiteral("Diviner"), QStringLiteral("D"), QString(), QString()},
        {QStringLiteral("ssENCHANTMENT"), QStringLiteral("Enchantment"), QStringLiteral("Enchanter"), QStringLiteral("EN"), QStringLiteral("T"), QString()},
        {QStringLiteral("ssEVOCATION"), QStringLiteral("Evocation"), QStringLiteral("Evoker"), QStringLiteral("EV"), QStringLiteral("T"), QString()},
        {QStringLiteral("ssILLUSION"), QStringLiteral("Illusion"), QStringLiteral("Illusionist"), QStringLiteral("I"), QStringLiteral("EN"), QString()},
        {QStringLiteral("ssNECROMANCY"), QStringLiteral("Necromancy"), QStringLiteral("Necromancer"), QStringLiteral("N"), QStringLiteral("A"), QString()},
        {QStringLiteral("ssTRANSMUTATION"), QStringLiteral("Transmutation"), QStringLiteral("Transmuter"), QStringLiteral("T"), QStringLiteral("EN"), QString()},
    }};
}
