#pragma once
// The texts an answer was worked out from, held. A held text shares its
// storage with the text it was taken from until either is changed, so a text
// that still has the storage it was held with has not changed since: an
// answer is kept while its texts pass, at the cost of comparing addresses.
#include <QString>

#include <cstddef>
#include <vector>

class HeldTexts {
public:
    void clear() { texts_.clear(); }
    void hold(const QString& text) { texts_.push_back(text); }
    std::size_t size() const { return texts_.size(); }
    // True when text is the i-th text held, unchanged.
    bool unchanged(std::size_t i, const QString& text) const
    {
        const QString& held = texts_[i];
        return held.constData() == text.constData() && held.size() == text.size();
    }

private:
    std::vector<QString> texts_;
};
