#include "platform/vbscript/bound_units.h"

#include "platform/vbscript/compiler.h"
#include "platform/vbscript/parse_cache.h"
#include "platform/vbscript/runtime.h"

#include <QHash>
#include <mutex>
#include <unordered_map>

namespace vbs {

namespace {

// Beyond this much kept text, or this many units, the store starts again.
constexpr qsizetype MaxKeptChars = 2 * 1024 * 1024;
constexpr qsizetype MaxKeptUnits = 2000;

// The hash of a kept unit's text, by the text's storage: a text read again
// from the file cache shares it and is not hashed again.
struct KeptText {
    qsizetype size = 0;
    size_t hash = 0;
    int units = 0; // kept units holding the storage, which keeps it unchanged
};

// Units by ParseMode and by the hash of their text.
struct Store {
    std::mutex lock;
    std::unordered_map<size_t, std::vector<std::unique_ptr<CodeUnit>>> units[2];
    std::unordered_map<const QChar*, KeptText> texts;
    qsizetype chars = 0;
    qsizetype count = 0;
};

// Never destroyed: engines destroyed at exit still give their units back.
Store& store()
{
    static Store& kept = *new Store;
    return kept;
}

int modeIndex(ParseMode mode) { return mode == ParseMode::Expression ? 1 : 0; }

// A text read again from the file cache is the same string as before.
bool sameText(const QString& a, const QString& b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

size_t hashOf(const Store& s, const QString& source)
{
    const auto it = s.texts.find(source.constData());
    if (it != s.texts.end() && it->second.size == source.size())
        return it->second.hash;
    return qHash(source);
}

void forgetText(Store& s, const QString& source)
{
    const auto it = s.texts.find(source.constData());
    if (it != s.texts.end() && it->second.size == source.size() && --it->second.units == 0)
        s.texts.erase(it);
}

void giveBack(CodeUnit* released, ParseMode mode, size_t hash)
{
    std::unique_ptr<CodeUnit> unit(released);
    if (!unit->links.reusable || unit->source.size() > MaxKeptChars)
        return;
    Store& s = store();
    std::vector<std::unique_ptr<CodeUnit>> dropped;
    const std::lock_guard<std::mutex> hold(s.lock);
    if (s.chars + unit->source.size() > MaxKeptChars || s.count >= MaxKeptUnits) {
        for (auto& byText : s.units) {
            for (auto& [h, units] : byText) {
                for (auto& u : units)
                    dropped.push_back(std::move(u));
            }
            byText.clear();
        }
        s.texts.clear();
        s.chars = 0;
        s.count = 0;
    }
    s.chars += unit->source.size();
    ++s.count;
    const auto text = s.texts.try_emplace(unit->source.constData(), KeptText{unit->source.size(), hash, 0}).first;
    if (text->second.size == unit->source.size())
        ++text->second.units;
    s.units[modeIndex(mode)][hash].push_back(std::move(unit));
}

std::shared_ptr<CodeUnit> shared(std::unique_ptr<CodeUnit> unit, ParseMode mode, size_t hash)
{
    return std::shared_ptr<CodeUnit>(unit.release(), [mode, hash](CodeUnit* u) { giveBack(u, mode, hash); });
}

// A kept unit of source relinked to runtime, or null when none fits; hash
// gets the hash of source.
std::unique_ptr<CodeUnit> takeKept(const QString& source, size_t& hash, ParseMode mode, Runtime& runtime)
{
    Store& s = store();
    const std::lock_guard<std::mutex> hold(s.lock);
    hash = hashOf(s, source);
    auto& byText = s.units[modeIndex(mode)];
    const auto it = byText.find(hash);
    if (it == byText.end())
        return nullptr;
    std::vector<std::unique_ptr<CodeUnit>>& units = it->second;
    for (auto u = units.rbegin(); u != units.rend(); ++u) {
        if (!sameText((*u)->source, source) || !relinkUnit(**u, runtime))
            continue;
        std::unique_ptr<CodeUnit> unit = std::move(*u);
        units.erase(std::next(u).base());
        if (units.empty())
            byText.erase(it);
        s.chars -= unit->source.size();
        --s.count;
        forgetText(s, unit->source);
        // The same text in other storage (a file read again): kept under the
        // caller's storage, it is found without hashing next time.
        unit->source = source;
        return unit;
    }
    return nullptr;
}

} // namespace

std::shared_ptr<CodeUnit> boundUnit(const QString& source, ParseMode mode, Runtime& runtime, Procedure* host)
{
    if (host) {
        std::shared_ptr<CodeUnit> unit = parseCached(source, mode, &runtime.limits);
        bindUnit(*unit, runtime, host);
        return unit;
    }
    size_t hash = 0;
    if (auto unit = takeKept(source, hash, mode, runtime))
        return shared(std::move(unit), mode, hash);
    std::shared_ptr<CodeUnit> unit = shared(parseCached(source, mode, &runtime.limits), mode, hash);
    bindUnit(*unit, runtime, nullptr);
    return unit;
}

} // namespace vbs
