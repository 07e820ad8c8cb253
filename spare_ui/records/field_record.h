#pragma once
// A plain record whose every field is a script-visible property of the same
// name: text fields (read, write), 16-bit integer fields (read, write; 6 on
// overflow) and variant fields (read, write a value, assign an object). A
// variant field keeps whichever kind it was last given; reading an object
// gives the same object back.
#include "platform/vb/variant.h"
#include "platform/vbscript/host_class.h"

#include <QString>
#include <span>
#include <vector>

namespace spare {

enum class FieldKind { Text, Integer, Variant };

struct FieldSpec {
    const char* name;
    FieldKind kind;
};

class FieldRecord : public vbs::HostObject {
public:
    FieldRecord(const vbs::HostClass& cls, std::span<const FieldSpec> fields);

    // A field by name (case-insensitive); raises 438 for a name the record lacks.
    vb::Variant& field(const QString& name);
    const vb::Variant& field(const QString& name) const;

private:
    std::span<const FieldSpec> fields_;
    std::vector<vb::Variant> values_;
};

// Adds the members of every field to a record class.
vbs::HostClass& addFields(vbs::HostClass& cls, std::span<const FieldSpec> fields);

} // namespace spare
