#include "spare_ui/records/keyed_collection.h"

#include "platform/vb/vb_error.h"

namespace spare {

void KeyedCollection::Add(vb::ObjectRef item, const QString& key)
{
    if (!key.isEmpty()) {
        for (const Entry& entry : entries_) {
            if (entry.key.compare(key, Qt::CaseInsensitive) == 0)
                throw vb::VbError(457, QStringLiteral("This key is already associated with an element of this collection"));
        }
    }
    entries_.push_back({key, std::move(item)});
}

size_t KeyedCollection::find(const vb::Variant& indexOrKey) const
{
    const vb::Variant value = indexOrKey.isObject() ? indexOrKey.resolved() : indexOrKey;
    if (value.isString()) {
        const QString& key = value.asString();
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (!entries_[i].key.isEmpty() && entries_[i].key.compare(key, Qt::CaseInsensitive) == 0)
                return i;
        }
        throw vb::VbError(5);
    }
    const vb::Long position = value.toLong();
    if (position < 1 || position > Count())
        throw vb::VbError(9);
    return static_cast<size_t>(position - 1);
}

vb::ObjectRef KeyedCollection::Item(const vb::Variant& indexOrKey) const
{
    return entries_[find(indexOrKey)].item;
}

void KeyedCollection::Remove(const vb::Variant& indexOrKey)
{
    const size_t at = find(indexOrKey);
    vb::DeferReleases deferred;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
}

std::vector<vb::Variant> KeyedCollection::members() const
{
    std::vector<vb::Variant> all;
    all.reserve(entries_.size());
    for (const Entry& entry : entries_)
        all.emplace_back(entry.item);
    return all;
}

} // namespace spare
