#pragma once
// A window that holds VB-like controls in creation order and raises
// Form_Activate when it becomes the program's active form.
#include "platform/forms/control.h"

#include <QHash>
#include <unordered_map>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

class QWidget;

namespace forms {

class Form {
public:
    // window: the form's top-level widget; controls go into client (the window when null).
    explicit Form(QWidget* window, QWidget* client = nullptr);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    QWidget* formWindow() const { return window_; }
    QWidget* client() const { return client_; }

    QString Caption() const;
    void setCaption(const QString& caption);

    // Every control in creation order (the form's Controls collection).
    const std::vector<Control*>& Controls() const { return order_; }
    // A control by name (case-insensitive) and array index; null when there is none.
    Control* control(const QString& name, int index = -1) const;
    template <class T>
    T* findControl(const QString& name, int index = -1) const { return dynamic_cast<T*>(control(name, index)); }

    // Creates a control owned by the form: add<ComboBox>("cboRace", container, index).
    template <class T, class... Args>
    T& add(Args&&... args)
    {
        auto made = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& ref = *made;
        owned_.push_back(std::move(made));
        return ref;
    }

    // Runs when the form becomes the active form of the program: when it is
    // shown, and whenever it comes back from another form of the program (not
    // when the user returns from another program).
    virtual void Form_Activate() {}

private:
    friend class Control;
    void registerControl(Control* control);

    QWidget* window_;
    QWidget* client_;
    std::vector<Control*> order_;
    // Names equal when case-folded, found without folding a copy of an ASCII name.
    struct FoldedHash {
        std::size_t operator()(const QString& name) const;
    };
    struct SameFolded {
        bool operator()(const QString& a, const QString& b) const;
    };
    std::unordered_map<QString, std::vector<Control*>, FoldedHash, SameFolded> byName_; // name -> its controls
    std::vector<std::unique_ptr<Control>> owned_;
    std::unique_ptr<QObject> activationWatch_;
};

} // namespace forms
