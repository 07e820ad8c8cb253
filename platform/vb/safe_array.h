#pragma once
// A VB array: one or more dimensions, each from 0 to its upper bound. Elements are
// stored as VB stores them, first index fastest, which is the order For Each
// visits. Arrays are values: Variants share one until it is written (copy on write).
// Members that need the complete Variant are defined inline in variant.h. An
// array and its elements' room are charged to the tally of the run that made
// it.
#include "platform/vb/memory_tally.h"
#include "platform/vb/vb_rules.h"

#include <utility>
#include <vector>

namespace vb {

class Variant;
class SafeArray;

// Deletes an array whose last reference went (iteratively, see Object::release).
void disposeArray(SafeArray* array) noexcept;

class SafeArray {
public:
    // Most elements an array may have; more raises 7 "Out of memory".
    static constexpr long long MaxElements = 1ll << 24;

    // upper bounds per dimension; -1 gives an empty dimension (Array() is 0 to -1).
    explicit SafeArray(std::vector<Long> upperBounds, bool fixedSize = false);
    // A new array of one dimension, from 0, of these elements.
    static SafeArray* of(std::vector<Variant> elements);
    // The same bounds and elements, unshared and unlocked.
    SafeArray(const SafeArray& other);
    SafeArray& operator=(const SafeArray&) = delete;

    int dimensions() const { return static_cast<int>(upper_.size()); }
    Long upperBound(int dimension) const { return upper_[dimension]; } // dimension from 0
    const std::vector<Long>& upperBounds() const { return upper_; }
    bool isFixed() const { return fixed_; }
    Long size() const;

    // Element by index list; raises 9 "Subscript out of range" for a wrong count or range.
    Variant& at(const Long* indexes, int count);
    // Where that element lies in elements(); raises as at() does.
    Long flatIndex(const Long* indexes, int count) const;
    Variant& operator[](Long flatIndex);
    const Variant& operator[](Long flatIndex) const;
    std::vector<Variant>& elements()
    {
        plainOnly_ = false;
        return data_;
    }
    const std::vector<Variant>& elements() const { return data_; }
    // Stores v at a flat index. While no element holds text, an object or an
    // array, a value that holds none either is written over the old one
    // without reading it: a large array's stores then wait on no memory.
    void put(Long flatIndex, Variant&& v);

    // ReDim: new bounds; with preserve only the last dimension may change and the
    // values are kept. Raises 10 on a fixed or locked array, 9 for a wrong preserve.
    void redim(std::vector<Long> upperBounds, bool preserve);
    // Erase of a fixed array: every element back to its initial value. Raises 10 when locked.
    void clearElements();
    // Raises 10 "This array is fixed or temporarily locked" while an element is lent out.
    void requireUnlocked() const;

    // Reference count for copy on write (owned by Variant and ElementLock).
    int refs = 0;
    // ElementLocks held: a locked array is copied at once instead of shared, so
    // the lent element stays the one its variable sees.
    int locks = 0;

private:
    struct Holding {};
    SafeArray(Holding, std::vector<Variant> elements);
    // Charges what the array holds now.
    void chargeSize();

    std::vector<Long> upper_;
    std::vector<Variant> data_;
    bool fixed_ = false;
    // No element holds text, an object or an array. Handing out an element
    // for writing (at, operator[], elements) ends it: the caller may store one.
    bool plainOnly_ = true;
    MemoryCharge charge_;
};

// Keeps an array whose element is passed by reference: the array stays alive,
// in place and of its size until the call returns.
class ElementLock {
public:
    explicit ElementLock(SafeArray* array) noexcept : array_(array)
    {
        ++array_->refs;
        ++array_->locks;
    }
    ElementLock(ElementLock&& o) noexcept : array_(std::exchange(o.array_, nullptr)) {}
    ElementLock(const ElementLock&) = delete;
    ElementLock& operator=(const ElementLock&) = delete;
    ElementLock& operator=(ElementLock&&) = delete;
    ~ElementLock()
    {
        if (!array_)
            return;
        --array_->locks;
        if (--array_->refs == 0)
            disposeArray(array_);
    }

private:
    SafeArray* array_;
};

} // namespace vb
