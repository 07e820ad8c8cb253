#pragma once
// An ordered collection of objects at positions 1 to Count, each with an
// optional text key; keys are unique and compare without regard to case.
// Errors: 457 for a key already present, 9 for a position outside 1 to Count,
// 5 for a key not present.
#include "platform/vb/object.h"
#include "platform/vb/variant.h"

#include <QString>
#include <vector>

namespace spare {

class KeyedCollection {
public:
    // An empty key adds without a key.
    void Add(vb::ObjectRef item, const QString& key = QString());
    // A number is a position, a text a key.
    vb::ObjectRef Item(const vb::Variant& indexOrKey) const;
    vb::Long Count() const { return static_cast<vb::Long>(entries_.size()); }
    void Remove(const vb::Variant& indexOrKey);
    std::vector<vb::Variant> members() const;

private:
    struct Entry {
        QString key;
        vb::ObjectRef item;
    };
    size_t find(const vb::Variant& indexOrKey) const;
    std::vector<Entry> entries_;
};

} // namespace spare
