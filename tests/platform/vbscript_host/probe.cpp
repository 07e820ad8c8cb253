#include "probe.h"

#include "platform/vb/vb_error.h"

namespace {

using vbs::ParamType;

const vbs::HostClass& probeClass()
{
    static const vbs::HostClass cls = [] {
        vbs::HostClass c("Probe");
        // TakeBoolean(x) ... TakeVariant(x): the argument as the member received it.
        const std::pair<const char*, ParamType> kinds[] = {{"Boolean", ParamType::Boolean},
            {"Byte", ParamType::Byte}, {"Integer", ParamType::Integer}, {"Long", ParamType::Long},
            {"Single", ParamType::Single}, {"Double", ParamType::Double}, {"Currency", ParamType::Currency},
            {"Date", ParamType::Date}, {"String", ParamType::String}, {"Object", ParamType::Object},
            {"Variant", ParamType::Variant}};
        for (const auto& [kind, type] : kinds) {
            c.method(QStringLiteral("Take") + QLatin1String(kind), {{"Value", type}},
                [](vb::Object&, vbs::HostArgs& a) { return a[0]; });
        }
        c.method("Bump", {{"Value", ParamType::Integer, vbs::ByRef}, {"By", ParamType::Integer, vbs::Optional, vb::Integer(1)}},
            [](vb::Object&, vbs::HostArgs& a) { a[0] = vb::Variant(vb::checkedInteger(a.integer(0) + a.integer(1))); return vb::Variant(); });
        c.method("Peek", {{"Value", ParamType::Integer, vbs::ByRef}},
            [](vb::Object&, vbs::HostArgs& a) { return vb::Variant(a.integer(0)); });
        c.method("Join3",
            {{"A", ParamType::String}, {"B", ParamType::String, vbs::Optional, QStringLiteral("b")},
                {"C", ParamType::Integer, vbs::Optional, vb::Integer(3)}},
            [](vb::Object&, vbs::HostArgs& a) {
                return vb::Variant(a.string(0) + u'-' + a.string(1) + u'-' + a.string(2) + u'/'
                    + QString::number(a.passed()));
            });
        c.get("Name", vbs::on<Probe>([](Probe& p, vbs::HostArgs&) { return p.name; }));
        c.let("Name", {{"Value", ParamType::String}}, vbs::on<Probe>([](Probe& p, vbs::HostArgs& a) { p.name = a.string(0); }));
        c.defaultMember("Name");
        c.get("Held", vbs::on<Probe>([](Probe& p, vbs::HostArgs&) { return p.held; }));
        c.let("Held", {{"Value", ParamType::Variant}}, vbs::on<Probe>([](Probe& p, vbs::HostArgs& a) {
            p.held = a[0];
            p.lastAccess = QStringLiteral("Let");
        }));
        c.set("Held", {{"Value", ParamType::Object}}, vbs::on<Probe>([](Probe& p, vbs::HostArgs& a) {
            p.held = a[0];
            p.lastAccess = QStringLiteral("Set");
        }));
        c.method("Self", {}, [](vb::Object& self, vbs::HostArgs&) { return vb::Variant(&self); });
        c.method("Fail", {{"Number", ParamType::Long}},
            [](vb::Object&, vbs::HostArgs& a) -> vb::Variant {
                throw vb::VbError(a.lng(0), QStringLiteral("Probe failed"));
            });
        c.method("Call", {{"Value", ParamType::Variant, vbs::Optional}},
            vbs::on<Probe>([](Probe& p, vbs::HostArgs& a) { return p.hook(a[0]); }));
        c.items(vbs::HostItems([](vb::Object& self) {
            std::vector<vb::Variant> out;
            for (const QString& s : static_cast<Probe&>(self).items)
                out.emplace_back(s);
            return out;
        }));
        return c;
    }();
    return cls;
}

} // namespace

Probe::Probe() : HostObject(probeClass()) {}
