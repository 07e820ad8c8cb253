#pragma once
// Records of the rules spell list by name or by shown name, compared ignoring
// case as the spell engine compares them (no trimming), in list order. The
// list is indexed once instead of searched for every pick.
#include <QString>
#include <vector>

std::vector<int> SpellsNamed(const QString& name);   // SpellName
std::vector<int> SpellsShownAs(const QString& name); // DisplayName
