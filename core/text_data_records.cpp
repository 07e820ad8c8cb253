#include "core/text_data_records.h"

#include "platform/vb/same_lower.h"

#include <algorithm>

std::size_t TextDataRecords::PairHash::operator()(const Pair& pair) const
{
    return vb::lowerHash(pair.group) * 31 + vb::lowerHash(pair.key);
}

bool TextDataRecords::SamePair::operator()(const Pair& a, const Pair& b) const
{
    return vb::sameLower(a.group, b.group) && vb::sameLower(a.key, b.key);
}

TextDataRecords::TextDataRecords() : TextDataRecords({StringTriple{}}) {}

TextDataRecords::TextDataRecords(std::initializer_list<StringTriple> records) : records_(records)
{
    for (std::size_t i = 0; i < records_.size(); ++i)
        indexAt(i);
}

void TextDataRecords::add(const QString& group, const QString& key, const QString& value)
{
    if (!records_.empty() && vb::Trim(records_[0].Name).isEmpty()) {
        unindexAt(0);
        records_[0] = {group, key, value};
        indexAt(0);
    } else {
        records_.push_back({group, key, value});
        indexAt(records_.size() - 1);
    }
}

std::span<const std::size_t> TextDataRecords::matching(const QString& group, const QString& key) const
{
    const auto found = positions_.find(Pair{group, key});
    if (found == positions_.end())
        return {};
    return found->second;
}

void TextDataRecords::setValue(std::size_t position, const QString& value) { records_[position].Text3 = value; }

void TextDataRecords::remove(const QString& group, const QString& key)
{
    const auto found = positions_.find(Pair{group, key});
    if (found == positions_.end())
        return;
    const std::vector<std::size_t> removed = std::move(found->second);
    positions_.erase(found);
    static const QString Nothing = QStringLiteral("Nothing");
    for (std::size_t position : removed) {
        records_[position] = {Nothing, Nothing, Nothing};
        indexAt(position);
    }
}

// Adds the record's position to its pair's list, which stays in store order.
void TextDataRecords::indexAt(std::size_t position)
{
    const StringTriple& record = records_[position];
    std::vector<std::size_t>& list = positions_[Pair{record.Name, record.NamePart2}];
    list.insert(std::upper_bound(list.begin(), list.end(), position), position);
}

void TextDataRecords::unindexAt(std::size_t position)
{
    const StringTriple& record = records_[position];
    const auto found = positions_.find(Pair{record.Name, record.NamePart2});
    if (found == positions_.end())
        return;
    std::vector<std::size_t>& list = found->second;
    list.erase(std::remove(list.begin(), list.end(), position), list.end());
    if (list.empty())
        positions_.erase(found);
}
