#include "spare_ui/records/field_record.h"

#include "platform/vb/vb_error.h"

namespace spare {

FieldRecord::FieldRecord(const vbs::HostClass& cls, std::span<const FieldSpec> fields)
    : HostObject(cls), fields_(fields)
{
    values_.reserve(fields.size());
    for (const FieldSpec& spec : fields) {
        if (spec.kind == FieldKind::Text)
            values_.emplace_back(QString());
        else if (spec.kind == FieldKind::Integer)
            values_.emplace_back(vb::Integer(0));
        else
            values_.emplace_back();
    }
}

const vb::Variant& FieldRecord::field(const QString& name) const
{
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (name.compare(QLatin1String(fields_[i].name), Qt::CaseInsensitive) == 0)
            return values_[i];
    }
    throw vb::VbError(438);
}

vb::Variant& FieldRecord::field(const QString& name)
{
    return const_cast<vb::Variant&>(static_cast<const FieldRecord&>(*this).field(name));
}

vbs::HostClass& addFields(vbs::HostClass& cls, std::span<const FieldSpec> fields)
{
    for (const FieldSpec& spec : fields) {
        const QString name = QString::fromLatin1(spec.name);
        cls.get(name, vbs::on<FieldRecord>([name](FieldRecord& r, vbs::HostArgs&) { return r.field(name); }));
        const vbs::ParamType type = spec.kind == FieldKind::Text ? vbs::ParamType::String
            : spec.kind == FieldKind::Integer                    ? vbs::ParamType::Integer
                                                                 : vbs::ParamType::Variant;
        cls.let(name, {{"Value", type}},
                vbs::on<FieldRecord>([name](FieldRecord& r, vbs::HostArgs& a) { r.field(name) = a[0]; }));
        if (spec.kind == FieldKind::Variant)
            cls.set(name, {{"Value", vbs::ParamType::Object}},
                    vbs::on<FieldRecord>([name](FieldRecord& r, vbs::HostArgs& a) { r.field(name) = a[0]; }));
    }
    return cls;
}

} // namespace spare
