#include "spare_ui/records/monster_record.h"

namespace spare {

namespace {

using K = FieldKind;

// "mChallangeRating" is the name scripts use.
constexpr FieldSpec MonsterFields[] = {
    {"msize", K::Text}, {"mName", K::Text}, {"mcategory", K::Text}, {"mtype", K::Text},
    {"mdescriptor", K::Text}, {"mHitDice", K::Text}, {"mInitiative", K::Text}, {"mSpeed", K::Text},
    {"mArmorClass", K::Text}, {"mBaseAttack", K::Text},
    {"mGrapple", K::Variant}, {"mFullAttack", K::Variant}, {"mAttack", K::Variant}, {"mSpace", K::Variant},
    {"mReach", K::Variant}, {"mSpecialAttack", K::Variant}, {"mSpecialQuality", K::Variant},
    {"mSaves", K::Variant}, {"mAbilities", K::Variant}, {"mSkills", K::Variant}, {"mFeats", K::Variant},
    {"mEnvironment", K::Variant}, {"mOrganization", K::Variant}, {"mChallangeRating", K::Variant},
    {"mTreasure", K::Variant}, {"mAlignment", K::Variant}, {"mAdvancement", K::Variant},
    {"mLevelAdjustment", K::Variant}, {"mDescription", K::Variant},
    {"mStrength", K::Variant}, {"mDexterity", K::Variant}, {"mConstitution", K::Variant},
    {"mWisdom", K::Variant}, {"mIntelligence", K::Variant}, {"mCharisma", K::Variant},
    {"mFort", K::Variant}, {"mReflex", K::Variant}, {"mWill", K::Variant},
    {"mStrBonus", K::Variant}, {"mConBonus", K::Variant}, {"mDexBonus", K::Variant},
    {"mIntBonus", K::Variant}, {"mWisBonus", K::Variant}, {"mChrBonus", K::Variant},
};

static_assert(std::size(MonsterFields) == 44);

} // namespace

const vbs::HostClass& monsterClass()
{
    static const vbs::HostClass cls = [] {
        vbs::HostClass made(QStringLiteral("clsMonster"));
        addFields(made, MonsterFields);
        return made;
    }();
    return cls;
}

clsMonster::clsMonster() : FieldRecord(monsterClass(), MonsterFields) {}

} // namespace spare
