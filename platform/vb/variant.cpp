#include "platform/vb/variant.h"

#include "platform/vb/same_lower.h"
#include "platform/vb/vb_date.h"
#include "platform/vb/vb_error.h"

#include <cmath>
#include <cstring>

namespace vb {

// Unless an object overrides it, enumerating that object raises VbError 451.
std::vector<Variant> Object::enumerate() { throw VbError(451); }

namespace {
// Releases nested deeper than this are queued and done by the outermost one.
constexpr int MaxDisposeDepth = 64;

// Per-thread state for final releases. depth counts nested disposeNow calls. objects and arrays
// hold releases queued once the depth limit is reached. deferring and deferred hold object
// releases back while a DeferReleases lives.
struct DisposeQueue {
    int depth = 0;
    std::vector<Object*> objects;
    std::vector<SafeArray*> arrays;
    int deferring = 0;             // DeferReleases alive
    std::vector<Object*> deferred; // let go meanwhile, oldest first
};

DisposeQueue& disposeQueue()
{
    // Each thread has its own queue and depth, so nesting on one thread never queues or defers
    // another thread's releases.
    thread_local DisposeQueue queue;
    return queue;
}

using FinalRelease = void (*)(Object*) noexcept;

template <class F>
void disposeNow(DisposeQueue& q, F&& destroy, FinalRelease finalRelease) noexcept
{
    // The call that raises depth to 1 is the outermost. Only it drains the queues, after its own
    // destroy, so a long chain of nested releases becomes a loop instead of a deep stack.
    ++q.depth;
    destroy();
    if (q.depth == 1) {
        // Draining can queue more work, since a released object lets go of its members, so the
        // loop runs until both queues are empty. Queued objects go before arrays, newest first.
        while (!q.objects.empty() || !q.arrays.empty()) {
            if (!q.objects.empty()) {
                Object* o = q.objects.back();
                q.objects.pop_back();
                finalRelease(o);
            } else {
                SafeArray* a = q.arrays.back();
                q.arrays.pop_back();
                delete a;
            }
        }
    }
    --q.depth;
}
// An unshared, unlocked copy with one reference. Out of line, so that the
// common paths of copyFrom stay short.
[[gnu::noinline]] SafeArray* copyOf(const SafeArray& array)
{
    // Copies the elements with SafeArray's copy constructor, then resets the counts: the copy has
    // one owner and none of the source's element locks.
    auto* copy = new SafeArray(array);
    copy->refs = 1;
    copy->locks = 0;
    return copy;
}
} // namespace

// A final release takes one of three paths. It is held in deferred while a DeferReleases lives,
// queued once 64 disposals deep, or otherwise done now through disposeNow.
void Object::dispose(Object* object) noexcept
{
    DisposeQueue& q = disposeQueue();
    if (q.deferring > 0) {
        q.deferred.push_back(object);
        return;
    }
    if (q.depth >= MaxDisposeDepth) {
        q.objects.push_back(object);
        return;
    }
    disposeNow(q, [object] { finalReleaseOf(object); }, &Object::finalReleaseOf);
}

DeferReleases::DeferReleases() noexcept { ++disposeQueue().deferring; }

// Only the last of nested DeferReleases lets the held objects go. Each pass swaps the list out
// first, because releasing can drop more objects. Any objects that land in deferred again are
// taken by the next pass.
DeferReleases::~DeferReleases()
{
    DisposeQueue& q = disposeQueue();
    if (--q.deferring > 0)
        return;
    while (!q.deferred.empty()) {
        std::vector<Object*> batch;
        batch.swap(q.deferred);
        for (Object* o : batch)
            Object::dispose(o);
    }
}

// Arrays are never deferred, only queued past the depth limit. Otherwise the array is deleted now,
// which destroys its Variant elements and may nest further disposals.
void disposeArray(SafeArray* array) noexcept
{
    DisposeQueue& q = disposeQueue();
    if (q.depth >= MaxDisposeDepth) {
        q.arrays.push_back(array);
        return;
    }
    disposeNow(q, [array] { delete array; }, &Object::finalReleaseOf);
}

Variant::Variant(ObjectRef v) noexcept : Variant(v.get()) {}

// A null pointer gives Nothing: the type is Object and no reference is taken.
Variant::Variant(Object* v) noexcept : type_(VarType::Object)
{
    u_.obj = v;
    if (v)
        v->addRef();
}

// The array is dereferenced, so it must not be null. Its count is raised, not set, so the caller's
// share stays counted.
Variant::Variant(SafeArray* array) noexcept : type_(VarType::Array)
{
    u_.arr = array;
    ++array->refs;
}

Variant Variant::null() noexcept
{
    Variant v;
    v.type_ = VarType::Null;
    return v;
}

// Factories start from Variant(), which zeroes all eight payload bytes. The bytes a small subtype
// leaves unused therefore stay zero, since copies move the payload as one 64-bit word.
Variant Variant::fromByte(std::uint8_t b) noexcept
{
    Variant v;
    v.type_ = VarType::Byte;
    v.u_.u8 = b;
    return v;
}

// The stored value is the amount times 10000, so 12345 is 1.2345.
Variant Variant::fromCurrency(std::int64_t scaled) noexcept
{
    Variant v;
    v.type_ = VarType::Currency;
    v.u_.i64 = scaled;
    return v;
}

Variant Variant::fromDate(double serial) noexcept
{
    Variant v;
    v.type_ = VarType::Date;
    v.u_.d = serial;
    return v;
}

Variant Variant::fromError(Long code) noexcept
{
    Variant v;
    v.type_ = VarType::Error;
    v.u_.i32 = code;
    return v;
}

Variant Variant::newArray(std::vector<Long> upperBounds, bool fixedSize)
{
    return Variant(new SafeArray(std::move(upperBounds), fixedSize));
}

Variant Variant::fromArray(std::vector<Variant> elements)
{
    return Variant(SafeArray::of(std::move(elements)));
}

// Reached when this owns text, an object or an array. When both sides are text and this box has no
// other owner, the box is kept and only its QString, hash and room charge change, so no new box is
// made.
Variant& Variant::assignSlow(const Variant& o)
{
    if (this != &o) {
        if (type_ == VarType::String && o.type_ == VarType::String && u_.str->refs == 1) {
            const qsizetype room = u_.str->text.capacity();
            u_.str->text = o.u_.str->text;
            u_.str->hash = o.u_.str->hash;
            u_.str->chargeRoomChange(room);
            return *this;
        }
        Variant old(std::move(*this)); // released after the copy, in case o lives inside it
        copyFrom(o);
    }
    return *this;
}

// The type is set last, so the Variant never claims a payload that is not yet in place if copyOf
// throws.
void Variant::copyFrom(const Variant& o)
{
    // this holds no text, object or array here
    switch (o.type_) {
    case VarType::String:
        u_.str = o.u_.str;
        ++u_.str->refs;
        break;
    case VarType::Object:
        u_.obj = o.u_.obj;
        if (u_.obj)
            u_.obj->addRef();
        break;
    case VarType::Array:
        // An array with element locks is copied, not shared, so the locked array and the copy
        // never share storage. The copy starts with one owner.
        if (o.u_.arr->locks > 0) {
            u_.arr = copyOf(*o.u_.arr);
        } else {
            u_.arr = o.u_.arr;
            ++u_.arr->refs;
        }
        break;
    default:
        u_.i64 = o.u_.i64;
        break;
    }
    type_ = o.type_;
}

// The last owner of text deletes the box, and ~StringBox tells the tally. Objects count down in
// release, and arrays go through disposeArray. The Variant always ends Empty with a zero payload.
void Variant::destroy() noexcept
{
    switch (type_) {
    case VarType::String:
        if (--u_.str->refs == 0)
            delete u_.str;
        break;
    case VarType::Object:
        if (u_.obj)
            u_.obj->release();
        break;
    case VarType::Array:
        if (--u_.arr->refs == 0)
            disposeArray(u_.arr);
        break;
    default:
        break;
    }
    type_ = VarType::Empty;
    u_.i64 = 0;
}

int Variant::varType() const noexcept
{
    // An array reports Array plus Variant: 0x2000 + 12 = 8204. Every other subtype reports its own
    // code.
    if (type_ == VarType::Array)
        return static_cast<int>(VarType::Array) + static_cast<int>(VarType::Variant);
    return static_cast<int>(type_);
}

QString Variant::typeName() const
{
    switch (type_) {
    case VarType::Empty: return QStringLiteral("Empty");
    case VarType::Null: return QStringLiteral("Null");
    case VarType::Integer: return QStringLiteral("Integer");
    case VarType::Long: return QStringLiteral("Long");
    case VarType::Single: return QStringLiteral("Single");
    case VarType::Double: return QStringLiteral("Double");
    case VarType::Currency: return QStringLiteral("Currency");
    case VarType::Date: return QStringLiteral("Date");
    case VarType::String: return QStringLiteral("String");
    // Nothing has no object to ask, so its name is given directly.
    case VarType::Object: return u_.obj ? u_.obj->typeName() : QStringLiteral("Nothing");
    case VarType::Error: return QStringLiteral("Error");
    case VarType::Boolean: return QStringLiteral("Boolean");
    case VarType::Byte: return QStringLiteral("Byte");
    case VarType::Array: return QStringLiteral("Variant()");
    default: return QStringLiteral("Unknown");
    }
}

bool Variant::isNumber() const noexcept
{
    switch (type_) {
    case VarType::Boolean: case VarType::Byte: case VarType::Integer: case VarType::Long:
    case VarType::Single: case VarType::Double: case VarType::Currency:
        return true;
    default:
        return false;
    }
}

Variant Variant::resolved() const
{
    // Works on a copy. Nothing raises 91, and an object without a default member raises 438. After
    // 64 calls that still return an object, the 65th check also raises 438, so a cycle of default
    // members ends.
    Variant v = *this;
    // Default members returning objects are followed, a bounded number of times.
    for (int hops = 0; v.type_ == VarType::Object; ++hops) {
        if (!v.u_.obj)
            throw VbError(91);
        const int id = v.u_.obj->defaultMemberId();
        if (id == Object::NotFound || hops == 64)
            throw VbError(438);
        Variant next = v.u_.obj->invoke(id, Object::Access::Get, {});
        v = std::move(next);
    }
    return v;
}

double Variant::toDouble() const
{
    switch (type_) {
    case VarType::Empty: return 0;
    // True converts to -1.
    case VarType::Boolean: return u_.b ? -1 : 0;
    case VarType::Byte: return u_.u8;
    case VarType::Integer: return u_.i16;
    case VarType::Long: return u_.i32;
    case VarType::Single: return u_.f;
    case VarType::Double: return u_.d;
    case VarType::Date: return u_.d;
    case VarType::Currency: return static_cast<double>(u_.i64) / 10000.0;
    case VarType::String: {
        // Text is tried as a number before it is tried as a date. If neither parses, the result is
        // a type mismatch (13).
        if (auto v = parseNumber(u_.str->text))
            return *v;
        if (auto d = parseDate(u_.str->text))
            return *d;
        throw VbError(13);
    }
    case VarType::Null: throw VbError(94);
    case VarType::Object: return resolved().toDouble();
    default: throw VbError(13);
    }
}

bool Variant::toBool() const
{
    switch (type_) {
    case VarType::Boolean: return u_.b;
    case VarType::Empty: return false;
    case VarType::Integer: return u_.i16 != 0;
    case VarType::Long: return u_.i32 != 0;
    case VarType::String: {
        // "True" and "false" match in any letter case. Numeric text comes next, and any nonzero
        // number is True.
        if (u_.str->text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (u_.str->text.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
            return false;
        if (auto v = parseNumber(u_.str->text))
            return *v != 0;
        throw VbError(13);
    }
    case VarType::Null: throw VbError(94);
    case VarType::Object: return resolved().toBool();
    case VarType::Array: case VarType::Error: throw VbError(13);
    // The remaining subtypes (Byte, Single, Double, Currency and Date) are True when nonzero.
    default: return toDouble() != 0;
    }
}

std::uint8_t Variant::toByte() const
{
    if (type_ == VarType::Byte)
        return u_.u8;
    // The bounds apply to the rounded value: 255.4 rounds to 255 and passes, while 256 raises 6.
    const double r = roundHalfEven(toDouble());
    if (r < 0 || r > 255)
        throw VbError(6);
    return static_cast<std::uint8_t>(r);
}

Integer Variant::toInteger() const
{
    switch (type_) {
    case VarType::Integer: return u_.i16;
    case VarType::Boolean: return u_.b ? -1 : 0;
    case VarType::Byte: return u_.u8;
    case VarType::Long: return checkedInteger(u_.i32);
    default: return vb::toInteger(toDouble());
    }
}

Long Variant::toLong() const
{
    switch (type_) {
    case VarType::Long: return u_.i32;
    case VarType::Integer: return u_.i16;
    case VarType::Boolean: return u_.b ? -1 : 0;
    case VarType::Byte: return u_.u8;
    default: return vb::toLong(toDouble());
    }
}

float Variant::toSingle() const
{
    const double d = toDouble();
    // Only finite values beyond the largest float raise 6. Infinities and NaN go to the cast.
    if (std::isfinite(d) && std::fabs(d) > 3.402823466e38)
        throw VbError(6);
    return static_cast<float>(d);
}

std::int64_t Variant::toCurrency() const
{
    if (type_ == VarType::Currency)
        return u_.i64;
    const double d = toDouble() * 10000.0;
    // The negated test also makes NaN raise 6. The bound keeps the scaled value inside int64. For
    // example, 1.23456 scales to 12345.6 and rounds to 12346.
    if (!(std::fabs(d) < 9.2233720368547758e18))
        throw VbError(6);
    return static_cast<std::int64_t>(roundHalfEven(d));
}

double Variant::toDate() const
{
    switch (type_) {
    case VarType::Date: return u_.d;
    case VarType::String: {
        if (auto d = parseDate(u_.str->text))
            return *d;
        if (auto v = parseNumber(u_.str->text))
            return checkedDate(*v);
        throw VbError(13);
    }
    default: return checkedDate(toDouble());
    }
}

namespace {
// Negating in unsigned arithmetic gives the smallest int64 a magnitude too. The fraction is padded
// to four digits and its trailing zeros dropped: -12500 gives -1.25, 50 gives 0.005, and 20000
// gives 2 with no point.
QString currencyText(std::int64_t scaled)
{
    const bool negative = scaled < 0;
    const unsigned long long mag = negative ? 0ull - static_cast<unsigned long long>(scaled)
                                            : static_cast<unsigned long long>(scaled);
    QString text = QString::number(mag / 10000);
    unsigned long long frac = mag % 10000;
    if (frac) {
        QString f = QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
        while (f.endsWith(u'0'))
            f.chop(1);
        text += u'.' + f;
    }
    return negative ? u'-' + text : text;
}
} // namespace

QString Variant::toString() const
{
    switch (type_) {
    case VarType::String: return u_.str->text;
    case VarType::Empty: return QString();
    case VarType::Boolean: return CStr(u_.b);
    case VarType::Byte: return CStr(static_cast<long long>(u_.u8));
    case VarType::Integer: return CStr(static_cast<long long>(u_.i16));
    case VarType::Long: return CStr(static_cast<long long>(u_.i32));
    case VarType::Single: return CStrSingle(u_.f);
    case VarType::Double: return CStr(u_.d);
    case VarType::Currency: return currencyText(u_.i64);
    case VarType::Date: return formatDate(u_.d);
    case VarType::Null: throw VbError(94);
    case VarType::Object: return resolved().toString();
    default: throw VbError(13);
    }
}

ObjectRef Variant::toObject() const
{
    if (type_ != VarType::Object)
        throw VbError(424);
    return ObjectRef(u_.obj);
}

Variant::StringBox* Variant::StringBox::make(const QString& text) { return new StringBox(text); }

Variant::StringBox* Variant::StringBox::make(QString&& text) { return new StringBox(std::move(text)); }

// Charges the capacity change, in bytes, to the tally that was current when the box was made. A
// shrink gives a negative change.
void Variant::StringBox::chargeRoomChange(qsizetype roomBefore) noexcept
{
    if (tally)
        tally->change((text.capacity() - roomBefore) * std::int64_t(sizeof(QChar)));
}

QString& Variant::stringForWrite()
{
    // Copy on write: a shared box is replaced by a new one that only this Variant holds, charged
    // to the tally current now, and the old box loses one count.
    if (u_.str->refs > 1) {
        StringBox* copy = StringBox::make(u_.str->text);
        --u_.str->refs;
        u_.str = copy;
    }
    u_.str->hash = 0; // the caller changes the text
    return u_.str->text;
}

std::uint32_t hashText(QStringView text) noexcept
{
    // Mixed so that every unit reaches the low bits a table index takes.
    std::uint64_t h = unitsHash(text);
    // One shift-xor, multiply, shift-xor round. The cast then keeps the low 32 bits.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    const auto h32 = static_cast<std::uint32_t>(h);
    // A result of 0 becomes 1, because StringBox::hash uses 0 for a hash not yet computed.
    return h32 != 0 ? h32 : 1;
}

void Variant::unshareArray()
{
    // arrayForWrite calls this when refs exceeds 1 + locks, so refs is at least 2. The decrement
    // then leaves the old array with another owner and nothing to dispose.
    SafeArray* copy = copyOf(*u_.arr);
    --u_.arr->refs;
    u_.arr = copy;
}

} // namespace vb
