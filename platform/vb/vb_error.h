#pragma once
// A VB run-time error raised by host code or the script engine.
#include <QString>
#include <stdexcept>

namespace vb {

class VbError : public std::runtime_error {
public:
    explicit VbError(int number);
    VbError(int number, const QString& description);

    int number() const { return number_; }
    const QString& description() const { return description_; }

    // The standard text for a VB error number ("Overflow" for 6); empty when unknown.
    static QString standardDescription(int number);

private:
    int number_;
    QString description_;
};

} // namespace vb
