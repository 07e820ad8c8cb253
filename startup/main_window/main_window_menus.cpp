#include "startup/main_window/main_window_menus.h"

#include "core/debug_log.h"
#include "platform/forms/list_box.h"
#include "platform/forms/window_keys.h"
#include "startup/main_window/load_sequence.h"
#include "startup/main_window/qx_main.h"

#include <QAction>
#include <QCursor>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {
enum Flags { Shown = 0, Hidden = 1, Disabled = 2, Checkable = 4, Ticked = 8 };

struct Item {
    const char* name;
    const char* caption; // "-" for a separator
    const char* key;
    int flags;
    void (QXMain::*handler)();
};

struct Menu {
    const char* name;
    const char* caption;
    int flags;
    std::vector<Item> items;
};

QAction* addItem(QXMain& w, QMenu* menu, const Item& item)
{
    if (QString::fromLatin1(item.caption) == QStringLiteral("-")) {
        QAction* separator = menu->addSeparator();
        separator->setObjectName(QString::fromLatin1(item.name));
        return separator;
    }
    QAction* action = menu->addAction(QString::fromLatin1(item.caption));
    action->setObjectName(QString::fromLatin1(item.name));
    if (item.key)
        action->setShortcut(QKeySequence(QString::fromLatin1(item.key)));
    action->setVisible(!(item.flags & Hidden));
    action->setEnabled(!(item.flags & Disabled) && item.handler);
    action->setCheckable(item.flags & (Checkable | Ticked));
    action->setChecked(item.flags & Ticked);
    if (item.handler) {
        // The handler decides the tick of a checkable item, not the click. A
        // failing command is logged; the program goes on.
        QObject::connect(action, &QAction::triggered, &w, [&w, action, h = item.handler](bool checked) {
            if (action->isCheckable())
                action->setChecked(!checked);
            const QString failure = RunGuarded([&] { (w.*h)(); });
            if (!failure.isEmpty())
                DebugLogAlways(QStringLiteral("Failed: %1: %2").arg(action->objectName(), failure));
        });
    }
    return action;
}

QMenu* addMenu(QXMain& w, QMenu* menu, const Menu& table)
{
    menu->setTitle(QString::fromLatin1(table.caption));
    menu->setObjectName(QString::fromLatin1(table.name));
    menu->menuAction()->setObjectName(QString::fromLatin1(table.name));
    menu->menuAction()->setVisible(!(table.flags & Hidden));
    menu->menuAction()->setEnabled(!(table.flags & Disabled));
    for (const Item& item : table.items)
        addItem(w, menu, item);
    return menu;
}
} // namespace

void AddMainWindowMenus(QXMain& w)
{
    using M = QXMain;
    const std::vector<Menu> bar = {
        {"mnuNPCGen", "NPC Options", Shown,
         {
             {"mnu_GenerateNPC", "Generate NPC", "F5", Disabled, nullptr},
             {"mnuRebuildInfo", "Rebuild Info", nullptr, Hidden, &M::mnuRebuildInfo_Click},
             {"mnuSystemDebug", "System Debug", "Ctrl+D", Shown, &M::mnuSystemDebug_Click},
         }},
        {"mnuDO", "Designer Options", Shown,
         {
             {"mnuClearNPCList", "Clear NPC List", nullptr, Shown, &M::mnuClearNPCList_Click},
             {"mnuResetQRVN", "Reset Quorvane", nullptr, Shown, &M::mnuResetQRVN_Click},
             {"mnuspacer1", "-", nullptr, Shown, nullptr},
             {"mnuSaveAsDefeaultDO", "Save as Default Designer Options", nullptr, Shown, &M::mnuSaveAsDefeaultDO_Click},
             {"mnuloadtraitsfile", "Load Traits File", nullptr, Shown, &M::mnuloadtraitsfile_Click},
         }},
        {"mnuInterfaces", "Builder Options", Shown,
         {
             {"mnuCoreTask", "CoreTask", nullptr, Disabled, nullptr},
             {"mnuTestScreen", "Test Screen", nullptr, Hidden | Disabled, &M::mnuTestScreen_Click},
         }},
        {"mnuAbout", "About", Shown,
         {
             {"mnuReloadDC", "Reload Designer Config", nullptr, Shown, &M::mnuReloadDC_Click},
             {"mnuspace14", "-", nullptr, Shown, nullptr},
             {"mnuAboutScreen", "About", nullptr, Shown, &M::mnuAboutScreen_Click},
         }},
        {"mnuMonster", "Monster", Hidden | Disabled, {{"mnuStatBlock", "Stat Block", nullptr, Disabled, nullptr}}},
    };
    QMenuBar* menus = w.menuBar();
    for (const Menu& table : bar) {
        QMenu* menu = addMenu(w, menus->addMenu(QString()), table);
        if (table.name == std::string("mnuNPCGen")) {
            QMenu* display = menu->addMenu(QStringLiteral("Stat Block Display"));
            display->setObjectName(QStringLiteral("mnssbd"));
            display->menuAction()->setObjectName(QStringLiteral("mnssbd"));
            display->menuAction()->setVisible(false);
            addItem(w, display, {"mnuNormalText", "Normal Text", nullptr, Checkable, &M::mnuNormalText_Click});
            addItem(w, display, {"mnuFormattedText", "Formatted Text", nullptr, Ticked, &M::mnuFormattedText_Click});
            for (const Item& item : std::vector<Item>{
                     {"mnudash1", "-", nullptr, Shown, nullptr},
                     {"mnuSaveDesigner", "Save NPC Template", nullptr, Disabled, nullptr},
                     {"mnuLoadDesigner", "Load NPC Template", nullptr, Disabled, nullptr},
                     {"mnudash2", "-", nullptr, Shown, nullptr},
                     {"mnuSaveStatBlock", "Save Stat Block", "Ctrl+S", Disabled, nullptr},
                     {"mnuRunEncounter", "Run Encounter", nullptr, Hidden | Disabled, nullptr},
                     {"mnuspacer11", "-", nullptr, Shown, nullptr},
                     {"mnuQuit", "Exit Quorvane", nullptr, Shown, &M::mnuQuit_Click},
                 })
                addItem(w, menu, item);
        }
        forms::addAccessKeys(*menu);
    }

    // Shown only as the pop-up menu of the generated-character list.
    auto* editor = new QMenu(&w);
    addMenu(w, editor,
            {"mnuStatBlockList", "NPC Editor", Hidden,
             {
                 {"mnuMA", "Modify Abilities", nullptr, Disabled, nullptr},
                 {"mnuArmorShield", "Modify Armor/Shield", nullptr, Disabled, nullptr},
                 {"mnuModifyHP", "Modify Hit Points", nullptr, Hidden | Disabled, nullptr},
                 {"mnuSpellEditor", "Modify Spells", nullptr, Disabled, nullptr},
                 {"mnudash10", "-", nullptr, Shown, nullptr},
                 {"mnuGenerateStatblock", "Generate StatBlock", nullptr, Disabled, nullptr},
                 {"mnuGRC", "Game Ready Card", nullptr, Disabled, nullptr},
             }});
    forms::addAccessKeys(*editor);
    if (auto* list = w.findControl<forms::ListBox>(QStringLiteral("StatBlockList"))) {
        list->widget()->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(list->widget(), &QWidget::customContextMenuRequested, editor,
                         [editor] { editor->popup(QCursor::pos()); });
    }
}
