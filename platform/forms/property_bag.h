#pragma once
// The saved properties of a user control, kept by the window that holds it.
// A value equal to the default it is written with is not stored; reading a key
// the bag does not hold gives the default the reader names. Keys compare
// case-insensitively.
#include <QHash>
#include <QString>
#include <QVariant>
#include <optional>

namespace forms {

class PropertyBag {
public:
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue = {}) const;
    // Without a default the value is always stored.
    void WriteProperty(const QString& name, const QVariant& value,
                       const std::optional<QVariant>& defaultValue = std::nullopt);

    bool contains(const QString& name) const;
    int count() const { return static_cast<int>(values_.size()); }

private:
    QHash<QString, QVariant> values_; // lower-case key -> value
};

} // namespace forms
