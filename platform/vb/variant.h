#pragma once
// The VB Variant: the value of every script variable and of every argument and
// result of a host member. Subtypes and conversions follow VBScript: Empty, Null,
// Boolean, Byte, Integer, Long, Single, Double, Currency, Date, String, Object
// (or Nothing), Error and arrays. Conversions raise VbError (13 type mismatch,
// 6 overflow, 94 invalid use of Null) as VBScript does.
#include "platform/vb/memory_tally.h"
#include "platform/vb/object.h"
#include "platform/vb/safe_array.h"
#include "platform/vb/vb_rules.h"

#include <QString>
#include <cstdint>

namespace vb {

// VarType codes.
enum class VarType : std::uint16_t {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Object = 9,
    Error = 10,
    Boolean = 11,
    Variant = 12,
    Byte = 17,
    Array = 0x2000, // VarType of a script array is Array + Variant (8204)
};

// A hash of text for tables keyed by it (never 0).
std::uint32_t hashText(QStringView text) noexcept;

class Variant {
public:
    Variant() noexcept : type_(VarType::Empty) { u_.i64 = 0; }
    Variant(bool v) noexcept : type_(VarType::Boolean) { u_.i64 = 0; u_.b = v; }
    Variant(Integer v) noexcept : type_(VarType::Integer) { u_.i64 = 0; u_.i16 = v; }
    Variant(Long v) noexcept : type_(VarType::Long) { u_.i64 = 0; u_.i32 = v; }
    Variant(float v) noexcept : type_(VarType::Single) { u_.i64 = 0; u_.f = v; }
    Variant(double v) noexcept : type_(VarType::Double) { u_.d = v; }
    Variant(const QString& v) : type_(VarType::String) { u_.str = StringBox::make(v); }
    Variant(QString&& v) : type_(VarType::String) { u_.str = StringBox::make(std::move(v)); }
    Variant(const char16_t* v) : Variant(QString::fromUtf16(v)) {}
    Variant(ObjectRef v) noexcept; // a null ref is Nothing
    Variant(Object* v) noexcept;   // shares ownership; null is Nothing
    Variant(SafeArray* array) noexcept; // shares the array
    Variant(const char*) = delete; // say QStringLiteral

    static Variant null() noexcept;
    static Variant nothing() noexcept { return Variant(static_cast<Object*>(nullptr)); }
    static Variant fromByte(std::uint8_t v) noexcept;
    static Variant fromCurrency(std::int64_t scaledBy10000) noexcept;
    static Variant fromDate(double serial) noexcept; // days since 30 Dec 1899
    static Variant fromError(Long code) noexcept;
    // A fresh array of Empty elements with the given upper bounds.
    static Variant newArray(std::vector<Long> upperBounds, bool fixedSize = false);
    static Variant fromArray(std::vector<Variant> elements); // one-dimensional, 0-based

    Variant(const Variant& o) : type_(o.type_)
    {
        if (o.ownsPayload()) {
            type_ = VarType::Empty;
            copyFrom(o);
        } else {
            u_.i64 = o.u_.i64;
        }
    }
    Variant(Variant&& o) noexcept : type_(o.type_)
    {
        u_.i64 = o.u_.i64; // text, objects and arrays change owner without a count change
        o.type_ = VarType::Empty;
        o.u_.i64 = 0;
    }
    Variant& operator=(const Variant& o)
    {
        if (ownsPayload())
            return assignSlow(o);
        // Nothing to let go of first.
        if (o.ownsPayload()) {
            copyFrom(o);
        } else {
            type_ = o.type_;
            u_.i64 = o.u_.i64;
        }
        return *this;
    }
    Variant& operator=(Variant&& o) noexcept
    {
        if (this != &o) {
            if (ownsPayload()) {
                Variant old(std::move(*this)); // released after the move, in case o lives inside it
                new (this) Variant(std::move(o));
            } else {
                new (this) Variant(std::move(o));
            }
        }
        return *this;
    }
    ~Variant()
    {
        if (ownsPayload())
            destroy();
    }

    VarType type() const noexcept { return type_; }
    // VarType() as a script sees it (8204 for an array).
    int varType() const noexcept;
    // TypeName() as a script sees it ("Integer", "Nothing", "Variant()", class name ...).
    QString typeName() const;

    bool isEmpty() const noexcept { return type_ == VarType::Empty; }
    bool isNull() const noexcept { return type_ == VarType::Null; }
    bool isString() const noexcept { return type_ == VarType::String; }
    bool isObject() const noexcept { return type_ == VarType::Object; } // includes Nothing
    bool isNothing() const noexcept { return type_ == VarType::Object && !u_.obj; }
    bool isArray() const noexcept { return type_ == VarType::Array; }
    // Boolean, Byte, Integer, Long, Single, Double, Currency (not Date, not text).
    bool isNumber() const noexcept;

    // Unchecked reads of the stored subtype.
    bool asBool() const noexcept { return u_.b; }
    std::uint8_t asByte() const noexcept { return u_.u8; }
    Integer asInteger() const noexcept { return u_.i16; }
    Long asLong() const noexcept { return u_.i32; }
    float asSingle() const noexcept { return u_.f; }
    double asDouble() const noexcept { return u_.d; }
    std::int64_t asCurrency() const noexcept { return u_.i64; }
    double asDate() const noexcept { return u_.d; }
    Long asError() const noexcept { return u_.i32; }
    const QString& asString() const noexcept { return u_.str->text; }
    // Changes the text in place (unshared first): write(QString&) is called
    // with it. Requires isString().
    template <class Write>
    void writeText(Write&& write)
    {
        QString& text = stringForWrite();
        const qsizetype room = text.capacity();
        write(text);
        if (text.capacity() != room)
            u_.str->chargeRoomChange(room);
    }
    // hashText() of the text, kept with it until it changes. Requires isString().
    std::uint32_t textHash() const noexcept
    {
        if (u_.str->hash == 0)
            u_.str->hash = hashText(u_.str->text);
        return u_.str->hash;
    }
    // Text that no other Variant or QString shares: it may be overwritten in place.
    bool ownsTextAlone() const noexcept
    {
        return type_ == VarType::String && u_.str->refs == 1 && u_.str->text.isDetached();
    }
    Object* asObject() const noexcept { return u_.obj; }
    SafeArray* asArray() const noexcept { return u_.arr; }

    // Checked conversions with VB's rules. Objects convert through their default member.
    bool toBool() const;
    std::uint8_t toByte() const;
    Integer toInteger() const; // rounds half to even, 6 on overflow
    Long toLong() const;
    float toSingle() const;
    double toDouble() const;
    std::int64_t toCurrency() const; // scaled by 10000
    double toDate() const;
    QString toString() const; // CStr; Null raises 94
    ObjectRef toObject() const; // 424 when not an object; Nothing gives a null ref

    // The array for writing: unshared first (copy on write); the references of
    // its ElementLocks are not shares. Requires isArray().
    SafeArray& arrayForWrite()
    {
        if (u_.arr->refs > 1 + u_.arr->locks)
            unshareArray();
        return *u_.arr;
    }
    // The stored value itself when this is an object with a default member: that
    // member's value; otherwise a copy. Raises 438 for an object without one.
    Variant resolved() const;

private:
    friend class SafeArray;
    bool ownsPayload() const noexcept
    {
        // Empty, Null and numbers, the common case, sort below String: one test.
        return type_ >= VarType::String && (type_ <= VarType::Object || type_ == VarType::Array);
    }
    void destroy() noexcept;
    QString& stringForWrite();
    void unshareArray();
    void copyFrom(const Variant& o);
    Variant& assignSlow(const Variant& o);

    VarType type_;
    // Text lives in a shared box, which keeps a Variant at 16 bytes. The box
    // and the text's block are charged to the tally of the run that made it.
    struct StringBox {
        // A new box. This and chargeRoomChange are out of line, so that the
        // many places that make or change text stay short.
        static StringBox* make(const QString& text);
        static StringBox* make(QString&& text);
        explicit StringBox(QString t) : text(std::move(t))
        {
            if (tally)
                tally->join(bytes());
        }
        ~StringBox()
        {
            if (tally)
                tally->leave(bytes());
        }
        StringBox(const StringBox&) = delete;
        StringBox& operator=(const StringBox&) = delete;

        std::int64_t bytes() const noexcept
        {
            return std::int64_t(sizeof(StringBox) + sizeof(QArrayData)) + text.capacity() * std::int64_t(sizeof(QChar));
        }
        // The text's room was roomBefore units.
        void chargeRoomChange(qsizetype roomBefore) noexcept;

        QString text;
        int refs = 1;
        mutable std::uint32_t hash = 0; // textHash(), 0 until asked for or after a change
        MemoryTally* const tally = MemoryTally::current();
    };

    union Payload {
        bool b;
        std::uint8_t u8;
        Integer i16;
        Long i32;
        float f;
        double d;
        std::int64_t i64;
        StringBox* str;
        Object* obj;
        SafeArray* arr;
    } u_;
};

inline Long SafeArray::size() const { return static_cast<Long>(data_.size()); }
inline Variant& SafeArray::operator[](Long flatIndex)
{
    plainOnly_ = false;
    return data_[flatIndex];
}
inline void SafeArray::put(Long flatIndex, Variant&& v)
{
    Variant& slot = data_[flatIndex];
    if (plainOnly_ && !v.ownsPayload()) {
        new (&slot) Variant(std::move(v)); // the old value holds nothing to let go of
        return;
    }
    plainOnly_ = false;
    slot = std::move(v);
}
inline const Variant& SafeArray::operator[](Long flatIndex) const { return data_[flatIndex]; }

} // namespace vb
