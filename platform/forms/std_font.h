#pragma once
// A font object that reports every change of one of its attributes, as the
// font of a user control does: FontChanged gets the attribute's name.
#include <QFont>
#include <QString>
#include <functional>

namespace forms {

class StdFont {
public:
    explicit StdFont(const QFont& font = QFont()) : font_(font) {}

    const QFont& font() const { return font_; }

    QString Name() const { return font_.family(); }
    void setName(const QString& name);
    double Size() const { return font_.pointSizeF(); }
    void setSize(double points);
    bool Bold() const { return font_.bold(); }
    void setBold(bool bold);
    bool Italic() const { return font_.italic(); }
    void setItalic(bool italic);
    bool Underline() const { return font_.underline(); }
    void setUnderline(bool underline);
    bool Strikethrough() const { return font_.strikeOut(); }
    void setStrikethrough(bool strikethrough);
    int Weight() const { return font_.weight(); }
    void setWeight(int weight);

    std::function<void(const QString& propertyName)> FontChanged;

private:
    void changed(const QString& propertyName);
    QFont font_;
};

} // namespace forms
