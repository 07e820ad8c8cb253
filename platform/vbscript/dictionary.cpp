#include "platform/vbscript/dictionary.h"

#include "platform/vb/memory_tally.h"
#include "platform/vb/vb_error.h"
#include "platform/vbscript/builtins.h"
#include "platform/vbscript/collectable.h"
#include "platform/vbscript/host_class.h"

#include <QHash>
#include <algorithm>
#include <cstring>
#include <cstdint>

namespace vbs {

namespace {
using vb::Variant;
using P = ParamType;

bool sameText(QStringView a, QStringView b)
{
    return a.size() == b.size()
        && (a.empty() || std::memcmp(a.data(), b.data(), static_cast<size_t>(a.size()) * sizeof(QChar)) == 0);
}

// A key as Scripting.Dictionary compares keys: numbers by value, text
// (lower-cased in text mode), objects by identity. Lookups use a view, so
// finding a key copies no text.
struct KeyView {
    char kind = 'e';
    QStringView text;
    double number = 0;
    const void* object = nullptr;
    std::uint32_t hash = 0;

    bool operator==(const KeyView& o) const
    {
        return kind == o.kind && number == o.number && object == o.object && sameText(text, o.text);
    }
};

class Dictionary : public HostObject, public Collectable {
public:
    explicit Dictionary(CollectableList& list) : HostObject(dictionaryClass()), Collectable(list) { reindex(); }

    vb::Object& object() override { return *this; }
    void forEachValue(const std::function<void(const Variant&)>& visit) const override
    {
        for (const Entry& e : entries) {
            visit(e.key);
            visit(e.item);
        }
    }
    std::vector<Variant> takeValues() override
    {
        std::vector<Variant> values;
        for (Entry& e : entries) {
            values.push_back(std::move(e.key));
            values.push_back(std::move(e.item));
        }
        entries.clear();
        reindex();
        return values;
    }

    struct Entry {
        Variant key;
        Variant item;
        std::uint32_t hash = 0;
        QString folded; // text mode: the key's text lower-cased
    };
    std::vector<Entry> entries; // in the order they were added
    // Open addressing: each slot holds a position in entries or -1; a power
    // of two in size and at most half full, so a probe ends soon.
    std::vector<int> buckets;
    bool textCompare = false;
    qsizetype foldedUnits = 0; // the room of the entries' lower-cased keys
    vb::MemoryCharge charge;   // all the table holds beside its keys and items

    void chargeSize()
    {
        charge.set(std::int64_t(sizeof(Dictionary) + entries.capacity() * sizeof(Entry)
                                + buckets.capacity() * sizeof(int) + foldedUnits * sizeof(QChar)));
    }

    // The key as compared, its text in place; arrays are no keys.
    static KeyView keyOf(const Variant& key)
    {
        KeyView k;
        switch (key.type()) {
        case vb::VarType::String:
            k.kind = 's';
            k.text = key.asString();
            break;
        case vb::VarType::Object:
            k.kind = 'o';
            k.object = key.asObject();
            break;
        case vb::VarType::Empty:
            break;
        case vb::VarType::Null:
            k.kind = 'z';
            break;
        case vb::VarType::Array:
            throw vb::VbError(13);
        default:
            k.kind = 'n';
            k.number = key.toDouble();
            break;
        }
        return k;
    }
    // A key to look for, with its hash; folded holds its lower-cased text in text mode.
    KeyView lookupKey(const Variant& key, QString& folded) const
    {
        KeyView k = keyOf(key);
        switch (k.kind) {
        case 's':
            if (textCompare) {
                folded = key.asString().toLower();
                k.text = folded;
                k.hash = vb::hashText(folded);
            } else {
                k.hash = key.textHash(); // kept with the text: the same key is often looked up again
            }
            break;
        case 'n': k.hash = static_cast<std::uint32_t>(qHash(k.number)); break;
        case 'o': k.hash = static_cast<std::uint32_t>(qHash(k.object)); break;
        default: k.hash = static_cast<std::uint32_t>(k.kind); break;
        }
        return k;
    }
    KeyView storedKey(const Entry& e) const
    {
        KeyView k = keyOf(e.key);
        if (textCompare && k.kind == 's')
            k.text = e.folded;
        k.hash = e.hash;
        return k;
    }

    bool matches(const Entry& e, const KeyView& k) const
    {
        if (k.kind == 's') // the commonest key, compared without building the entry's view
            return e.key.isString() && sameText(textCompare ? e.folded : e.key.asString(), k.text);
        return storedKey(e) == k;
    }

    // The bucket holding the key, or the empty one where it would go.
    size_t bucketOf(const KeyView& k) const
    {
        const size_t mask = buckets.size() - 1;
        for (size_t i = k.hash & mask;; i = (i + 1) & mask) {
            const int at = buckets[i];
            if (at < 0 || (entries[at].hash == k.hash && matches(entries[at], k)))
                return i;
        }
    }

    // The position of the key in entries, or -1.
    int positionOf(const Variant& key) const
    {
        QString folded;
        const KeyView k = lookupKey(key, folded);
        return buckets[bucketOf(k)];
    }

    Entry* find(const Variant& key)
    {
        const int at = positionOf(key);
        return at < 0 ? nullptr : &entries[at];
    }

    Entry& add(const Variant& key, Variant item)
    {
        Entry e{key, std::move(item), 0, QString()};
        const KeyView k = lookupKey(key, e.folded);
        e.hash = k.hash;
        entries.push_back(std::move(e));
        if (entries.size() * 2 > buckets.size()) {
            reindex();
        } else {
            buckets[bucketOf(k)] = static_cast<int>(entries.size() - 1);
            foldedUnits += entries.back().folded.capacity();
            chargeSize();
        }
        return entries.back();
    }

    // Rebuilds the buckets from entries (after a removal or a changed key).
    void reindex()
    {
        size_t size = 8;
        while (size < entries.size() * 4)
            size *= 2;
        buckets.assign(size, -1);
        foldedUnits = 0;
        for (size_t i = 0; i < entries.size(); ++i) {
            buckets[bucketOf(storedKey(entries[i]))] = static_cast<int>(i);
            foldedUnits += entries[i].folded.capacity();
        }
        chargeSize();
    }

    std::vector<Variant> keys() const
    {
        std::vector<Variant> out;
        out.reserve(entries.size());
        for (const Entry& e : entries)
            out.push_back(e.key);
        return out;
    }

    Variant item(const Variant& key)
    {
        Entry* e = find(key);
        return e ? e->item : add(key, Variant()).item; // reading a missing key adds it, as Windows does
    }
    void setItem(const Variant& key, const Variant& value)
    {
        Entry* e = find(key);
        if (e && !e->item.isObject() && !e->item.isArray()) {
            e->item = value; // letting go of text or a number runs no script code
            return;
        }
        vb::DeferReleases defer;
        if (e)
            e->item = value;
        else
            add(key, value);
    }
    void addNew(const Variant& key, const Variant& value)
    {
        if (find(key))
            throw vb::VbError(457);
        add(key, value);
    }

    // Item, Exists and Add, the members loops use, with all their arguments
    // given go straight to the table; the rest through the member table.
    Variant invoke(int id, Access access, vb::ArgList args) override
    {
        const bool given = std::none_of(args.begin(), args.end(), [](const Variant* a) { return BuiltinCall::isMissing(*a); });
        if (given && args.size() == 1 && access == Access::Get) {
            if (id == ItemMember)
                return item(*args[0]);
            if (id == ExistsMember)
                return Variant(find(*args[0]) != nullptr);
        } else if (given && args.size() == 2) {
            if (id == ItemMember && access == Access::Let) {
                setItem(*args[0], *args[1]);
                return {};
            }
            if (id == AddMember && access == Access::Get) {
                addNew(*args[0], *args[1]);
                return {};
            }
        }
        return HostObject::invoke(id, access, args);
    }

    // Ids of the members invoke handles itself: the order the table below declares them in.
    enum { AddMember, ExistsMember, ItemMember };

    static const HostClass& dictionaryClass()
    {
        static const HostClass cls = [] {
            HostClass c(QStringLiteral("Dictionary"));
            c.method("Add", {{"Key"}, {"Item"}}, on<Dictionary>([](Dictionary& d, HostArgs& a) { d.addNew(a[0], a[1]); }))
                .method("Exists", {{"Key"}}, on<Dictionary>([](Dictionary& d, HostArgs& a) {
                            return Variant(d.find(a[0]) != nullptr);
                        }))
                .get("Item", on<Dictionary>([](Dictionary& d, HostArgs& a) { return d.item(a[0]); }), {{"Key"}})
                .let("Item", {{"Key"}, {"Value"}},
                     on<Dictionary>([](Dictionary& d, HostArgs& a) { d.setItem(a[0], a[1]); }))
                .set("Item", {{"Key"}, {"Value", P::Object}},
                     on<Dictionary>([](Dictionary& d, HostArgs& a) { d.setItem(a[0], a[1]); }))
                .let("Key", {{"Key"}, {"NewKey"}}, on<Dictionary>([](Dictionary& d, HostArgs& a) {
                         Entry* e = d.find(a[0]);
                         if (!e)
                             throw vb::VbError(32811);
                         if (d.find(a[1]))
                             throw vb::VbError(457);
                         vb::DeferReleases defer;
                         e->key = a[1];
                         e->hash = d.lookupKey(e->key, e->folded).hash;
                         d.reindex();
                     }))
                .method("Items", {}, on<Dictionary>([](Dictionary& d, HostArgs&) {
                            std::vector<Variant> out;
                            out.reserve(d.entries.size());
                            for (const Entry& e : d.entries)
                                out.push_back(e.item);
                            return Variant::fromArray(std::move(out));
                        }))
                .method("Keys", {}, on<Dictionary>([](Dictionary& d, HostArgs&) { return Variant::fromArray(d.keys()); }))
                .method("Remove", {{"Key"}}, on<Dictionary>([](Dictionary& d, HostArgs& a) {
                            const int at = d.positionOf(a[0]);
                            if (at < 0)
                                throw vb::VbError(32811);
                            vb::DeferReleases defer;
                            d.entries.erase(d.entries.begin() + at);
                            d.reindex();
                        }))
                .method("RemoveAll", {}, on<Dictionary>([](Dictionary& d, HostArgs&) {
                            vb::DeferReleases defer;
                            d.entries.clear();
                            d.reindex();
                        }))
                .get("Count", on<Dictionary>([](Dictionary& d, HostArgs&) {
                         return Variant(static_cast<vb::Long>(d.entries.size()));
                     }))
                .get("CompareMode", on<Dictionary>([](Dictionary& d, HostArgs&) {
                         return Variant(static_cast<vb::Long>(d.textCompare ? 1 : 0));
                     }))
                .let("CompareMode", {{"Value", P::Long}}, on<Dictionary>([](Dictionary& d, HostArgs& a) {
                         if (!d.entries.empty() || a.lng(0) < 0)
                             throw vb::VbError(5);
                         d.textCompare = a.lng(0) != 0;
                     }))
                .defaultMember("Item")
                .items([](vb::Object& o) { return static_cast<Dictionary&>(o).keys(); });
            return c;
        }();
        return cls;
    }
};

} // namespace

vb::ObjectRef makeDictionary(CollectableList& list) { return vb::make<Dictionary>(list); }

} // namespace vbs
