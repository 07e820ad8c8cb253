#pragma once
// One use of a component: register the library, load it, call it, unload it,
// unregister it. Only a regular file directly inside the given folder, links
// resolved, is used, and only when its metadata names the expected interface
// and class. Text the component gives must be copied with ownedCopy before the
// call returns: literals of the component die when it is unloaded.
#include <QObject>
#include <QString>
#include <functional>

struct ComponentSpec {
    QString folder;    // the only folder the file may lie in
    QString fileName;  // "Sample.so"
    const char* iid;   // the interface id its metadata must name
    QString className; // the class its metadata must name ("Sample.Main"), any case
};

// Runs use on the component's root object. Failures to find, register, load
// or create the component, and whatever use throws, raise vb::VbError; the
// component is unloaded and unregistered first.
void useComponentObject(const ComponentSpec& spec, const std::function<void(QObject&)>& use);

template <class Interface>
void useComponent(const ComponentSpec& spec, const std::function<void(Interface&)>& use)
{
    useComponentObject(spec, [&](QObject& root) {
        auto* component = qobject_cast<Interface*>(&root);
        if (!component)
            throw std::logic_error("component without its interface");
        use(*component);
    });
}

// A copy of text that owns its characters.
QString ownedCopy(const QString& text);
