#pragma once
// A control array: elements of one name told apart by Index, loaded one by one.
#include "platform/forms/form.h"
#include "platform/vb/vb_error.h"

#include <map>

namespace forms {

template <class T>
class ControlArray {
public:
    ControlArray(Form& form, const QString& name) : form_(form), name_(name) {}

    // Creates element index (error 360 when it is already loaded).
    template <class... Args>
    T& Load(int index, QWidget* container = nullptr, Args&&... args)
    {
        if (elements_.count(index))
            throw vb::VbError(360, QStringLiteral("Object already loaded"));
        T& element = form_.add<T>(name_, container, index, std::forward<Args>(args)...);
        elements_[index] = &element;
        return element;
    }

    // Element index; error 340 when there is none.
    T& operator()(int index) const
    {
        const auto it = elements_.find(index);
        if (it == elements_.end())
            throw vb::VbError(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
        return *it->second;
    }

    int Count() const { return static_cast<int>(elements_.size()); }
    int LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
    int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
    const QString& Name() const { return name_; }

private:
    Form& form_;
    QString name_;
    std::map<int, T*> elements_;
};

} // namespace forms
