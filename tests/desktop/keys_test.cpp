// The keys a desktop user reaches for: Alt and the access key of a menu,
// arrow keys in the list of generated characters, Escape on the program's
// secondary windows, and the main window's tab after another window of the
// program was in front.
#include "spells/spell_editor/frm_spell_list_editor.h"
#include "tests/desktop/desktop_window.h"

#include <QMenu>
#include <QScreen>

namespace {
// Keys adds nothing to DesktopWindow. It only gives these tests their own fixture name.
struct Keys : DesktopWindow {};
} // namespace

TEST_F(Keys, AltAndTheFirstLetterOpenEachMenu)
{
    // Each case pairs an Alt key with the object name of the menu it should open and the caption
    // that menu carries.
    const struct {
        Qt::Key key;
        const char* menu;
        const char* caption;
    } cases[] = {
        {Qt::Key_N, "mnuNPCGen", "NPC Options"},
        {Qt::Key_D, "mnuDO", "Designer Options"},
        {Qt::Key_B, "mnuInterfaces", "Builder Options"},
        {Qt::Key_A, "mnuAbout", "About"},
    };
    for (const auto& c : cases) {
        auto* menu = main->findChild<QMenu*>(QString::fromLatin1(c.menu));
        ASSERT_NE(menu, nullptr) << c.menu;
        // The caption is checked before the key press, so a press that opens nothing is not
        // mistaken for a menu with the wrong name.
        EXPECT_EQ(menu->menuAction()->iconText(), QLatin1String(c.caption));
        QTest::keyClick(main, c.key, Qt::AltModifier);
        EXPECT_TRUE(menu->isVisible()) << c.caption;
        // Each menu is closed before the next case, so the next Alt press reaches the main window
        // and not an open menu.
        menu->close();
    }
    // A leading '&' gives each of these menu items its access key.
    for (const char* item : {"mnu_GenerateNPC", "mnuSaveStatBlock", "mnuQuit", "mnuloadtraitsfile", "mnuGRC"})
        EXPECT_TRUE(menu(item)->text().startsWith(u'&')) << item;
}

TEST_F(Keys, ArrowKeysInTheListShowTheBlockAsAClickDoes)
{
    generateNamed(QStringLiteral("Aelilas"));
    generateNamed(QStringLiteral("Roriwin"));
    ASSERT_EQ(characterList().count(), 2);
    ASSERT_TRUE(block().startsWith(QStringLiteral("Roriwin"))) << block().toStdString();
    // The list needs the focus for the key clicks below to move its selection.
    characterList().setFocus();
    QTest::keyClick(&characterList(), Qt::Key_Up);
    EXPECT_EQ(characterList().currentRow(), 0);
    EXPECT_TRUE(block().startsWith(QStringLiteral("Aelilas"))) << block().toStdString();
    QTest::keyClick(&characterList(), Qt::Key_Down);
    EXPECT_TRUE(block().startsWith(QStringLiteral("Roriwin"))) << block().toStdString();
}

TEST_F(Keys, EscapeClosesTheDebugWindowAndTheEditors)
{
    // The debug window is a single shared instance shown without blocking. It must lie wholly
    // inside the screen's available area, and Escape in its Text2 widget must hide it.
    frmSystemDebug& debug = frmSystemDebug::instance();
    debug.showModeless();
    activate(debug);
    const QRect screen = debug.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(debug.frameGeometry())) << "the debug window lies off the screen's edge";
    QTest::keyClick(debug.Text2.widget(), Qt::Key_Escape);
    EXPECT_FALSE(debug.isVisible());

    generateNamed(QStringLiteral("Ilvara"), QStringLiteral("Wizard"));
    for (const char* editor : {"mnuMA", "mnuArmorShield"}) {
        // Both editors open modally. whileModal presses Escape in each, and the check after it
        // proves no modal window is left.
        whileModal([&] { menu(editor)->trigger(); },
                   [](QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); });
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << editor << " stayed open";
    }
    // The trigger returns with the spell editor still open. The editor is then found among the
    // top-level widgets as the visible frmSpellListEditor.
    menu("mnuSpellEditor")->trigger();
    frmSpellListEditor* spells = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = dynamic_cast<frmSpellListEditor*>(window); found && found->isVisible())
            spells = found;
    ASSERT_NE(spells, nullptr);
    activate(*spells);
    QTest::keyClick(spells, Qt::Key_Escape);
    EXPECT_FALSE(spells->isVisible());
}

TEST_F(Keys, EveryActivationOfTheMainWindowSelectsItsSecondTab)
{
    auto& tabs = control<forms::TabStrip>("sst");
    // SetUp's activation has already selected tab 1.
    EXPECT_EQ(tabs.Tab(), 1); // it opens on "NPC Core"
    tabs.setTab(0);           // the encounter designer, with its editor
    // Another program window comes to the front and then the main window returns. Tab 0, chosen
    // just before, must give way to tab 1 again.
    frmSystemDebug::instance().showModeless();
    activate(frmSystemDebug::instance());
    activate(*main);
    EXPECT_EQ(tabs.Tab(), 1);
}
