/*
 * Defines the script-visible host classes for six record types and gives each record constructor
 * its class and field list for FieldRecord. Each class is built once, on its first use, inside a
 * function-local static. Five classes hold only their fields. clsCategory also exposes an Aura
 * setter and four text getters that go to CurrentNPC.ExtraLines, so those values live on the
 * current NPC and are shared by every clsCategory rather than stored on the record.
 */
#include "spare_ui/records/class_records.h"

#include "core/npc_record.h"

namespace spare {

namespace {

using K = FieldKind;

// "CLassID" is the name scripts use.
constexpr FieldSpec ClassFields[] = {
    {"ClassAbilityDesc", K::Text}, {"ClassCode", K::Text}, {"ClassDescription", K::Text},
    {"CLassID", K::Integer}, {"ClassName", K::Text},
};
constexpr FieldSpec CategoryFields[] = {
    {"CategoryDescription", K::Text}, {"CategoryID", K::Integer}, {"CategoryName", K::Text},
};
constexpr FieldSpec ClassCatFields[] = {
    {"Amount", K::Integer}, {"CategoryID", K::Integer}, {"ClassCatID", K::Integer}, {"CLassID", K::Integer},
};
constexpr FieldSpec ClassKeyStatFields[] = {
    {"CLassID", K::Integer}, {"ClassStatID", K::Integer}, {"StatID", K::Integer},
};
constexpr FieldSpec StatsFields[] = {
    {"StatAb", K::Text}, {"StatDescription", K::Text}, {"StatID", K::Integer}, {"StatName", K::Text},
};
constexpr FieldSpec CreatureDescFields[] = {
    {"description", K::Text}, {"ID", K::Integer}, {"Name", K::Text},
};

// Builds a host class named name that has only the given fields.
vbs::HostClass plainRecordClass(const char* name, std::span<const FieldSpec> fields)
{
    vbs::HostClass made{QString::fromLatin1(name)};
    addFields(made, fields);
    return made;
}

// Each expansion defines an accessor whose static class is built on the first call; C++ makes that
// first initialisation happen once even across threads.
#define PLAIN_RECORD_CLASS(function, name, fields)                                 \
    const vbs::HostClass& function()                                               \
    {                                                                              \
        static const vbs::HostClass cls = plainRecordClass(name, fields);          \
        return cls;                                                                \
    }

PLAIN_RECORD_CLASS(classClass, "clsClass", ClassFields)
PLAIN_RECORD_CLASS(classCatClass, "clsClassCat", ClassCatFields)
PLAIN_RECORD_CLASS(classKeyStatClass, "clsClassKeyStat", ClassKeyStatFields)
PLAIN_RECORD_CLASS(statsClass, "clsStats", StatsFields)
PLAIN_RECORD_CLASS(creatureDescClass, "clsCreatureDesc", CreatureDescFields)
#undef PLAIN_RECORD_CLASS

const vbs::HostClass& categoryClass()
{
    // The lambda runs once, on the first call, to build the class with its fields plus the extra
    // members.
    static const vbs::HostClass cls = [] {
        vbs::HostClass made(QStringLiteral("clsCategory"));
        addFields(made, CategoryFields);
        // Aura takes one string argument named Value, and the four getters take none. Each handler
        // is given the calling clsCategory and forwards to the member of the same name.
        made.let(QStringLiteral("Aura"), {{"Value", vbs::ParamType::String}},
                 vbs::on<clsCategory>([](clsCategory& c, vbs::HostArgs& a) { c.setAura(a.string(0)); }))
            .get(QStringLiteral("CombatGear"), vbs::on<clsCategory>([](clsCategory& c, vbs::HostArgs&) { return c.CombatGear(); }))
            .get(QStringLiteral("OtherGear"), vbs::on<clsCategory>([](clsCategory& c, vbs::HostArgs&) { return c.OtherGear(); }))
            .get(QStringLiteral("Weakness"), vbs::on<clsCategory>([](clsCategory& c, vbs::HostArgs&) { return c.Weakness(); }))
            .get(QStringLiteral("AttackOptions"),
                 vbs::on<clsCategory>([](clsCategory& c, vbs::HostArgs&) { return c.AttackOptions(); }));
        return made;
    }();
    return cls;
}

} // namespace

// The record's constructor pairs the shared host class with the same field list that built it; the
// constructors below do the same for their own types.
clsClass::clsClass() : FieldRecord(classClass(), ClassFields) {}

clsCategory::clsCategory() : FieldRecord(categoryClass(), CategoryFields) {}

void clsCategory::setAura(const QString& aura)
{
    // Writes to the current NPC rather than to this record, so the value is seen through any
    // clsCategory.
    CurrentNPC.ExtraLines.Aura = aura;
}

QString clsCategory::CombatGear() const
{
    return CurrentNPC.ExtraLines.CombatGear;
}

QString clsCategory::OtherGear() const
{
    return CurrentNPC.ExtraLines.OtherGear;
}

QString clsCategory::Weakness() const
{
    return CurrentNPC.ExtraLines.Weakness;
}

QString clsCategory::AttackOptions() const
{
    return CurrentNPC.ExtraLines.AttackOptions;
}

clsClassCat::clsClassCat() : FieldRecord(classCatClass(), ClassCatFields) {}

clsClassKeyStat::clsClassKeyStat() : FieldRecord(classKeyStatClass(), ClassKeyStatFields) {}

clsStats::clsStats() : FieldRecord(statsClass(), StatsFields) {}

clsCreatureDesc::clsCreatureDesc() : FieldRecord(creatureDescClass(), CreatureDescFields) {}

} // namespace spare
