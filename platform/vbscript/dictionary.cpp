#include "platform/vbscript/dictionary.h"

#include "platform/vb/vb_error.h"
#include "platform/vbscript/host_class.h"

#include <QHash>

namespace vbs {

namespace {
using vb::Variant;
using P = ParamType;

class Dictionary : public HostObject {
public:
    Dictionary() : HostObject(dictionaryClass()) {}

    struct Entry {
        Variant key;
        Variant item;
    };
    std::vector<Entry> entries;
    QHash<QString, size_t> index; // hash key -> position in entries
    bool textCompare = false;

    // Keys equal as Scripting.Dictionary compares them: numbers by value, text
    // by case only in text mode, objects by identity.
    QString hashKey(const Variant& key) const
    {
        switch (key.type()) {
        case vb::VarType::String:
            return u's' + (textCompare ? key.asString().toLower() : key.asString());
        case vb::VarType::Object:
            return u'o' + QString::number(reinterpret_cast<quintptr>(key.asObject()));
        case vb::VarType::Empty:
            return QStringLiteral("e");
        case vb::VarType::Null:
            return QStringLiteral("z");
        case vb::VarType::Array:
            throw vb::VbError(13);
        case vb::VarType::Boolean:
            return key.asBool() ? QStringLiteral("n-1") : QStringLiteral("n0");
        default:
            return u'n' + vb::CStr(key.toDouble());
        }
    }

    Entry* find(const Variant& key)
    {
        auto it = index.constFind(hashKey(key));
        return it == index.constEnd() ? nullptr : &entries[*it];
    }

    Entry& add(const Variant& key, Variant item)
    {
        index.insert(hashKey(key), entries.size());
        entries.push_back({key, std::move(item)});
        return entries.back();
    }

    void reindex()
    {
        index.clear();
        for (size_t i = 0; i < entries.size(); ++i)
            index.insert(hashKey(entries[i].key), i);
    }

    std::vector<Variant> keys() const
    {
        std::vector<Variant> out;
        out.reserve(entries.size());
        for (const Entry& e : entries)
            out.push_back(e.key);
        return out;
    }

    static const HostClass& dictionaryClass()
    {
        static const HostClass cls = [] {
            HostClass c(QStringLiteral("Dictionary"));
            c.method("Add", {{"Key"}, {"Item"}}, on<Dictionary>([](Dictionary& d, HostArgs& a) {
                         if (d.find(a[0]))
                             throw vb::VbError(457);
                         d.add(a[0], a[1]);
                     }))
                .method("Exists", {{"Key"}}, on<Dictionary>([](Dictionary& d, HostArgs& a) {
                            return Variant(d.find(a[0]) != nullptr);
                        }))
                // Reading a missing key adds it with an empty item, as Windows does.
                .get("Item", on<Dictionary>([](Dictionary& d, HostArgs& a) {
                         Entry* e = d.find(a[0]);
                         return e ? e->item : d.add(a[0], Variant()).item;
                     }),
                     {{"Key"}})
                .let("Item", {{"Key"}, {"Value"}}, on<Dictionary>([](Dictionary& d, HostArgs& a) {
                         if (Entry* e = d.find(a[0]))
                             e->item = a[1];
                         else
                             d.add(a[0], a[1]);
                     }))
                .set("Item", {{"Key"}, {"Value", P::Object}}, on<Dictionary>([](Dictionary& d, HostArgs& a) {
                         if (Entry* e = d.find(a[0]))
                             e->item = a[1];
                         else
                             d.add(a[0], a[1]);
                     }))
                .let("Key", {{"Key"}, {"NewKey"}}, on<Dictionary>([](Dictionary& d, HostArgs& a) {
                         Entry* e = d.find(a[0]);
                         if (!e)
                             throw vb::VbError(32811);
                         if (d.find(a[1]))
                             throw vb::VbError(457);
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
                            auto it = d.index.constFind(d.hashKey(a[0]));
                            if (it == d.index.constEnd())
                                throw vb::VbError(32811);
                            d.entries.erase(d.entries.begin() + static_cast<std::ptrdiff_t>(*it));
                            d.reindex();
                        }))
                .method("RemoveAll", {}, on<Dictionary>([](Dictionary& d, HostArgs&) {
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

vb::ObjectRef makeDictionary() { return vb::make<Dictionary>(); }

} // namespace vbs
