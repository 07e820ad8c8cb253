#pragma once
// The records of a character's text-data store: group, key and value, in the
// order they were added, with an index from a group and key in any case to the
// records that hold them, so that a look-up reads only its own records.
#include "core/generic_records.h"

#include <QString>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <unordered_map>
#include <vector>

class TextDataRecords {
public:
    // One blank record, as the per-run reset leaves the store.
    TextDataRecords();
    TextDataRecords(std::initializer_list<StringTriple> records);

    // Fills record 0 while its group is blank (trimmed), else appends a record.
    void add(const QString& group, const QString& key, const QString& value);
    // The positions of the records whose group and key equal the given ones
    // lower-cased (spaces count), first to last.
    std::span<const std::size_t> matching(const QString& group, const QString& key) const;
    void setValue(std::size_t position, const QString& value);
    // Every matching record reads "Nothing" in all three fields.
    void remove(const QString& group, const QString& key);

    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    const StringTriple& operator[](std::size_t position) const { return records_[position]; }
    std::vector<StringTriple>::const_iterator begin() const { return records_.begin(); }
    std::vector<StringTriple>::const_iterator end() const { return records_.end(); }

private:
    struct Pair {
        QString group;
        QString key;
    };
    struct PairHash {
        std::size_t operator()(const Pair& pair) const;
    };
    struct SamePair {
        bool operator()(const Pair& a, const Pair& b) const;
    };

    void indexAt(std::size_t position);
    void unindexAt(std::size_t position);

    std::vector<StringTriple> records_;
    std::unordered_map<Pair, std::vector<std::size_t>, PairHash, SamePair> positions_;
};
