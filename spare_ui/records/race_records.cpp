#include "spare_ui/records/race_records.h"

#include "equipment/weapons_object.h"
#include "platform/vb/vb_error.h"

namespace spare {

namespace {

using K = FieldKind;

constexpr FieldSpec RaceFields[] = {
    {"RaceName", K::Variant}, {"mCharisma", K::Variant}, {"mConstitution", K::Variant},
    {"mDexterity", K::Variant}, {"mIntelligence", K::Variant}, {"mReflex", K::Variant},
    {"mSpeed", K::Text}, {"mStrength", K::Variant}, {"mtype", K::Text}, {"mWisdom", K::Variant},
    {"mFort", K::Variant}, {"mWill", K::Variant}, {"RaceSize", K::Variant},
};
constexpr FieldSpec FeatFields[] = {
    {"FeatName", K::Variant}, {"FeatData", K::Variant}, {"DisplayName", K::Variant},
};
constexpr FieldSpec SkillFields[] = {
    {"SkillName", K::Variant}, {"RacialModifier", K::Integer},
};

// The object of an assignment as the class it must be: Nothing stays null,
// another class is a type mismatch.
template <class T>
vb::Ref<T> objectOf(const vb::Variant& value)
{
    const vb::ObjectRef object = value.toObject();
    if (!object)
        return {};
    auto* typed = dynamic_cast<T*>(object.get());
    if (!typed)
        throw vb::VbError(13);
    return vb::Ref<T>(typed);
}

// Add, item (the default member), Count, Remove and NewEnum of a collection class.
template <class Owner>
void addCollectionMembers(vbs::HostClass& cls)
{
    cls.get(QStringLiteral("item"), vbs::on<Owner>([](Owner& o, vbs::HostArgs& a) {
               return vb::Variant(o.members.Item(a[0]));
           }),
           {{"Index", vbs::ParamType::Variant}})
        .defaultMember(QStringLiteral("item"))
        .get(QStringLiteral("Count"), vbs::on<Owner>([](Owner& o, vbs::HostArgs&) { return o.members.Count(); }))
        .method(QStringLiteral("Remove"), {{"Index", vbs::ParamType::Variant}},
                vbs::on<Owner>([](Owner& o, vbs::HostArgs& a) { o.members.Remove(a[0]); }))
        .method(QStringLiteral("NewEnum"), {},
                vbs::on<Owner>([](Owner& o, vbs::HostArgs&) { return vb::Variant::fromArray(o.members.members()); }))
        .items([](vb::Object& self) { return static_cast<Owner&>(self).members.members(); });
}

} // namespace

const vbs::HostClass& featRecordClass()
{
    static const vbs::HostClass cls = [] {
        vbs::HostClass made(QStringLiteral("clsFeats"));
        addFields(made, FeatFields);
        return made;
    }();
    return cls;
}

const vbs::HostClass& skillRecordClass()
{
    static const vbs::HostClass cls = [] {
        vbs::HostClass made(QStringLiteral("clsSkills"));
        addFields(made, SkillFields);
        made.get(QStringLiteral("clsSEWeapon"),
                 vbs::on<clsSkills>([](clsSkills& s, vbs::HostArgs&) { return vb::Variant(s.weapon()); }))
            .set(QStringLiteral("clsSEWeapon"), {{"Value", vbs::ParamType::Object}},
                 vbs::on<clsSkills>([](clsSkills& s, vbs::HostArgs& a) { s.setWeapon(objectOf<clsSEWeapon>(a[0])); }));
        return made;
    }();
    return cls;
}

const vbs::HostClass& racialFeatsClass()
{
    static const vbs::HostClass cls = [] {
        vbs::HostClass made(QStringLiteral("clsRacialFeats"));
        made.method(QStringLiteral("Add"),
                    {{"FeatName", vbs::ParamType::Variant}, {"FeatData", vbs::ParamType::Variant},
                     {"DisplayName", vbs::ParamType::Variant},
                     {"sKey", vbs::ParamType::String, vbs::Optional, vb::Variant(QString())}},
                    vbs::on<clsRacialFeats>([](clsRacialFeats& c, vbs::HostArgs& a) {
                        return vb::Variant(vb::ObjectRef(c.Add(a[0], a[1], a[2], a.string(3))));
                    }));
        addCollectionMembers<clsRacialFeats>(made);
        return made;
    }();
    return cls;
}

const vbs::HostClass& racialSkillsClass()
{
    static const vbs::HostClass cls = [] {
        vbs::HostClass made(QStringLiteral("clsRacialSkills"));
        made.method(QStringLiteral("Add"),
                    {{"SkillName", vbs::ParamType::Variant}, {"RacialModifier", vbs::ParamType::Integer},
                     {"sKey", vbs::ParamType::String, vbs::Optional, vb::Variant(QString())}},
                    vbs::on<clsRacialSkills>([](clsRacialSkills& c, vbs::HostArgs& a) {
                        return vb::Variant(vb::ObjectRef(c.Add(a[0], a.integer(1), a.string(2))));
                    }));
        addCollectionMembers<clsRacialSkills>(made);
        return made;
    }();
    return cls;
}

const vbs::HostClass& raceClass()
{
    static const vbs::HostClass cls = [] {
        vbs::HostClass made(QStringLiteral("clsRace"));
        addFields(made, RaceFields);
        made.get(QStringLiteral("clsRacialFeats"),
                 vbs::on<clsRace>([](clsRace& r, vbs::HostArgs&) { return vb::Variant(vb::ObjectRef(r.racialFeats())); }))
            .set(QStringLiteral("clsRacialFeats"), {{"Value", vbs::ParamType::Object}},
                 vbs::on<clsRace>([](clsRace& r, vbs::HostArgs& a) { r.setRacialFeats(objectOf<clsRacialFeats>(a[0])); }))
            .get(QStringLiteral("clsRacialSkills"),
                 vbs::on<clsRace>([](clsRace& r, vbs::HostArgs&) { return vb::Variant(vb::ObjectRef(r.racialSkills())); }))
            .set(QStringLiteral("clsRacialSkills"), {{"Value", vbs::ParamType::Object}},
                 vbs::on<clsRace>([](clsRace& r, vbs::HostArgs& a) { r.setRacialSkills(objectOf<clsRacialSkills>(a[0])); }));
        return made;
    }();
    return cls;
}

clsFeats::clsFeats() : FieldRecord(featRecordClass(), FeatFields) {}

clsSkills::clsSkills() : FieldRecord(skillRecordClass(), SkillFields) {}

vb::ObjectRef clsSkills::weapon()
{
    if (!weapon_)
        weapon_ = vb::make<clsSEWeapon>();
    return weapon_;
}

clsRacialFeats::clsRacialFeats() : HostObject(racialFeatsClass()) {}

vb::Ref<clsFeats> clsRacialFeats::Add(const vb::Variant& featName, const vb::Variant& featData,
                                      const vb::Variant& displayName, const QString& key)
{
    auto record = vb::make<clsFeats>();
    record->field(QStringLiteral("FeatName")) = featName;
    record->field(QStringLiteral("FeatData")) = featData;
    record->field(QStringLiteral("DisplayName")) = displayName;
    members.Add(record, key);
    return record;
}

clsRacialSkills::clsRacialSkills() : HostObject(racialSkillsClass()) {}

vb::Ref<clsSkills> clsRacialSkills::Add(const vb::Variant& skillName, vb::Integer racialModifier, const QString& key)
{
    auto record = vb::make<clsSkills>();
    record->field(QStringLiteral("SkillName")) = skillName;
    record->field(QStringLiteral("RacialModifier")) = racialModifier;
    members.Add(record, key);
    return record;
}

clsRace::clsRace() : FieldRecord(raceClass(), RaceFields) {}

vb::Ref<clsRacialFeats> clsRace::racialFeats()
{
    if (!feats_)
        feats_ = vb::make<clsRacialFeats>();
    return feats_;
}

vb::Ref<clsRacialSkills> clsRace::racialSkills()
{
    if (!skills_)
        skills_ = vb::make<clsRacialSkills>();
    return skills_;
}

} // namespace spare
