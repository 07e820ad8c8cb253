#pragma once
// The keyword handlers behind the feat clause interpreter, by family. Each
// takes the clause split at "=" (part 0 the keyword) and answers 0 to pass, 1
// to fail; effects answer 1. Reading an argument that is missing, or a number
// that is not one, throws MalformedClause before anything is changed.
#include "platform/vb/vb_rules.h"

#include <QString>
#include <QStringList>

struct MalformedClause {};

class ClauseArgs {
public:
    explicit ClauseArgs(QStringList parts) : parts_(std::move(parts)) {}
    // Arguments after the keyword.
    int count() const { return static_cast<int>(parts_.size()) - 1; }
    // Argument i (1 = the first after the keyword), untrimmed.
    QString text(int i) const;
    vb::Integer number(int i) const;
    const QStringList& parts() const { return parts_; }

private:
    QStringList parts_;
};

namespace featkeys {

// Effects.
int AddSkill(const ClauseArgs& a);
int ArmorType(const ClauseArgs& a);
int ModSA(const ClauseArgs& a);
int ModSpellDC(const ClauseArgs& a);
int TWF(const ClauseArgs& a);
int Mod(const ClauseArgs& a);
int Resist(const ClauseArgs& a);
int SpellTemplate(const ClauseArgs& a);
int Internals(const ClauseArgs& a);
int Movement(const ClauseArgs& a);
int RebuildWeaponList(const ClauseArgs& a);

// Weapon feats.
int Detail(const ClauseArgs& a);
int WPNProf(const ClauseArgs& a);
int WFA(const ClauseArgs& a);
int WFD(const ClauseArgs& a);
int ImpCrit(const ClauseArgs& a);

} // namespace featkeys

// The weapon list entries of the type get the rarity "UnCommon*2"; then the
// type's list-builder entry, or every weapon whose category holds the type,
// joins the weapon list as "UnCommon".
void AddWeaponsByType(const QString& type);

// 0 when the weapon fits the weapon designer's choice for its hand class (or
// racial feats are being added, or the weapon table lacks it), else -1.
vb::Integer DesignerWeaponCheck(const QString& weapon);
