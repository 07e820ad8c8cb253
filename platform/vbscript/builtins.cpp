#include "platform/vbscript/builtins.h"

#include "platform/vb/vb_error.h"
#include "platform/vbscript/run_limits.h"

#include <algorithm>

namespace vbs {

void requireArgument(bool ok)
{
    if (!ok)
        throw vb::VbError(5);
}

void checkStringLength(qsizetype length)
{
    if (length > MaxStringLength)
        throw vb::VbError(14);
}

void TextBuilder::appendGrowing(QStringView piece)
{
    const qsizetype size = size_ + piece.size();
    checkStringLength(size);
    room_.truncate(size_);
    // A short text first takes the room it is expected to need, then grows as
    // Qt grows it. A long one takes twice the room where the cap leaves that
    // much beside the room it had (both are held while the text moves), else
    // what it needs but a mebibyte more at least: growing by less at a time
    // would pass the cap unchecked.
    const qsizetype had = room_.capacity();
    const auto bytes = [](qsizetype units) { return std::int64_t(units) * std::int64_t(sizeof(QChar)); };
    qsizetype room = std::min(MaxStringLength, std::max(size, 2 * had));
    if (bytes(room) >= RunLimits::LargeRequest) {
        if (limits_ && !limits_->fits(bytes(room))) {
            room = std::min(MaxStringLength, std::max(size, had + qsizetype(RunLimits::LargeRequest / sizeof(QChar))));
            limits_->reserve(bytes(room));
        }
        room_.reserve(room);
    } else if (had == 0 && bytes(expected_) < RunLimits::LargeRequest) {
        room_.reserve(std::max(size, expected_));
    }
    room_.append(piece);
    size_ = size;
    room_.resize(room_.capacity()); // the next pieces are written in place
    units_ = room_.data();
    charge_.set(bytes(room_.capacity()));
}

QString TextBuilder::take()
{
    room_.truncate(size_);
    charge_.set(0);
    if (room_.capacity() - room_.size() >= qsizetype(1) << 19)
        room_.squeeze();
    units_ = nullptr;
    size_ = 0;
    return std::move(room_);
}

Qt::CaseSensitivity caseFor(const vb::Variant& compareMode)
{
    if (BuiltinCall::isMissing(compareMode))
        return Qt::CaseSensitive;
    const vb::Long mode = compareMode.toLong();
    requireArgument(mode >= 0);
    return mode == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

const BuiltinTable& BuiltinTable::standard()
{
    static const BuiltinTable table = [] {
        BuiltinTable t;
        registerStringFunctions(t);
        registerConversionFunctions(t);
        registerTypeFunctions(t);
        registerMathFunctions(t);
        registerArrayFunctions(t);
        registerDateFunctions(t);
        registerFormatFunctions(t);
        registerInteractionFunctions(t);
        registerConstants(t);
        return t;
    }();
    return table;
}

void BuiltinTable::add(const char* name, int minArgs, int maxArgs, BuiltinFunction fn, UnitMap unitMap)
{
    const QString n = QString::fromLatin1(name);
    functions_.insert(n.toLower(), Builtin{n, minArgs, maxArgs, fn, unitMap});
}

void BuiltinTable::addConstant(const char* name, vb::Variant value)
{
    constants_.insert(QString::fromLatin1(name).toLower(), std::move(value));
}

const Builtin* BuiltinTable::function(const QString& name) const { return functionByKey(name.toLower()); }

const vb::Variant* BuiltinTable::constant(const QString& name) const { return constantByKey(name.toLower()); }

const Builtin* BuiltinTable::functionByKey(const QString& lowerName) const
{
    auto it = functions_.constFind(lowerName);
    return it == functions_.constEnd() ? nullptr : &*it;
}

const vb::Variant* BuiltinTable::constantByKey(const QString& lowerName) const
{
    auto it = constants_.constFind(lowerName);
    return it == constants_.constEnd() ? nullptr : &*it;
}

} // namespace vbs
