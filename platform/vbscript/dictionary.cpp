#include "platform/vbscript/dictionary.h"

#include "platform/vb/vb_error.h"
#include "platform/vbscript/builtins.h"
#include "platform/vbscript/collectable.h"
#include "platform/vbscript/host_class.h"

#include <QHash>
#include <algorithm>
#include <string>
#include <unordered_map>

namespace vbs {

namespace {
using vb::Variant;
using P = ParamType;

// A key as Scripting.Dictionary compares keys: numbers by value, text
// (lower-cased in text mode), objects by identity. Lookups use a view, so
// finding a key copies no text.
struct KeyView {
    char kind = 'e';
    QStringView text;
    double number = 0;
    const void* object = nullptr;
    bool operator==(const KeyView& o) const
    {
        // Keys are short: their characters compared in line.
        return kind == o.kind && number == o.number && object == o.object && text.size() == o.text.size()
            && std::char_traits<char16_t>::compare(text.utf16(), o.text.utf16(), static_cast<size_t>(text.size())) == 0;
    }
};

struct Key {
    explicit Key(const KeyView& v) : kind(v.kind), text(v.text.toString()), number(v.number), object(v.object) {}
    KeyView view() const { return {kind, text, number, object}; }
    char kind;
    QString text;
    double number;
    const void* object;
};

struct KeyHash {
    using is_transparent = void;
    size_t operator()(const KeyView& k) const
    {
        switch (k.kind) {
        case 's': {
            size_t h = 14695981039346656037ULL; // FNV-1a: short keys hash in a few steps
            const char16_t* c = k.text.utf16();
            for (const char16_t* end = c + k.text.size(); c != end; ++c)
                h = (h ^ *c) * 1099511628211ULL;
            return h;
        }
        case 'n': return qHash(k.number);
        case 'o': return qHash(k.object);
        default: return static_cast<size_t>(k.kind);
        }
    }
    size_t operator()(const Key& k) const { return (*this)(k.view()); }
};

struct KeyEqual {
    using is_transparent = void;
    static KeyView view(const KeyView& k) { return k; }
    static KeyView view(const Key& k) { return k.view(); }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const
    {
        return view(a) == view(b);
    }
};

class Dictionary : public HostObject, public Collectable {
public:
    explicit Dictionary(CollectableList& list) : HostObject(dictionaryClass()), Collectable(list) {}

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
        index.clear();
        return values;
    }

    struct Entry {
        Variant key;
        Variant item;
    };
    std::vector<Entry> entries;
    std::unordered_map<Key, size_t, KeyHash, KeyEqual> index; // key -> position in entries
    bool textCompare = false;

    // The key as compared; lowered holds the text of a text-mode key.
    KeyView keyOf(const Variant& key, QString& lowered) const
    {
        KeyView k;
        switch (key.type()) {
        case vb::VarType::String:
            k.kind = 's';
            if (textCompare) {
                lowered = key.asString().toLower();
                k.text = lowered;
            } else {
                k.text = key.asString();
            }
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

    std::unordered_map<Key, size_t, KeyHash, KeyEqual>::iterator lookup(const Variant& key)
    {
        QString lowered;
        return index.find(keyOf(key, lowered));
    }

    Entry* find(const Variant& key)
    {
        auto it = lookup(key);
        return it == index.end() ? nullptr : &entries[it->second];
    }

    void insert(const Variant& key, size_t position)
    {
        QString lowered;
        index.emplace(Key(keyOf(key, lowered)), position);
    }

    Entry& add(const Variant& key, Variant item)
    {
        insert(key, entries.size());
        entries.push_back({key, std::move(item)});
        return entries.back();
    }

    void reindex()
    {
        index.clear();
        for (size_t i = 0; i < entries.size(); ++i)
            insert(entries[i].key, i);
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
        static const int itemId = dictionaryClass().memberId(QStringLiteral("Item"));
        static const int existsId = dictionaryClass().memberId(QStringLiteral("Exists"));
        static const int addId = dictionaryClass().memberId(QStringLiteral("Add"));
        const bool given = std::none_of(args.begin(), args.end(), [](const Variant* a) { return BuiltinCall::isMissing(*a); });
        if (given && args.size() == 1 && access == Access::Get) {
            if (id == itemId)
                return item(*args[0]);
            if (id == existsId)
                return Variant(find(*args[0]) != nullptr);
        } else if (given && args.size() == 2) {
            if (id == itemId && access == Access::Let) {
                setItem(*args[0], *args[1]);
                return {};
            }
            if (id == addId && access == Access::Get) {
                addNew(*args[0], *args[1]);
                return {};
            }
        }
        return HostObject::invoke(id, access, args);
    }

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
                            auto it = d.lookup(a[0]);
                            if (it == d.index.end())
                                throw vb::VbError(32811);
                            vb::DeferReleases defer;
                            d.entries.erase(d.entries.begin() + static_cast<std::ptrdiff_t>(it->second));
                            d.reindex();
                        }))
                .method("RemoveAll", {}, on<Dictionary>([](Dictionary& d, HostArgs&) {
                            vb::DeferReleases defer;
                            d.entries.clear();
                            d.index.clear();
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
