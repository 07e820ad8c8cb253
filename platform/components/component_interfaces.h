#pragma once
// What a component library offers, as Qt plug-in interfaces. A component's
// metadata names the interface id and, under "Class", the class it provides
// ("<base name>.Main" for a builder). Objects are passed by reference; what a
// component leaves in them is not taken back.
#include "platform/vb/object.h"

#include <QString>
#include <QtPlugin>

// A command of the "Builder Options" menu.
class BuilderPlugin {
public:
    virtual ~BuilderPlugin() = default;
    // The caption of the component's menu command.
    virtual QString RegisterMenu() = 0;
    // Does the component's work with the main window ("QXMain") and the
    // encounter object ("ED").
    virtual void CoreFunction(vb::ObjectRef& mainWindow, vb::ObjectRef& ed) = 0;
};

// A replacement for the program's own random-table parser.
class RandomTableParser {
public:
    virtual ~RandomTableParser() = default;
    virtual void SyncObjects(vb::ObjectRef& form, vb::ObjectRef& ed) = 0;
    virtual QString GetResult(QString& text) = 0;
};

#define BuilderPlugin_iid "org.quorvane.BuilderPlugin/1.0"
#define RandomTableParser_iid "org.quorvane.RandomTableParser/1.0"

Q_DECLARE_INTERFACE(BuilderPlugin, BuilderPlugin_iid)
Q_DECLARE_INTERFACE(RandomTableParser, RandomTableParser_iid)
