// The list of generated characters under the mouse: a right click on any
// line selects the newest character, the one the editors and the Game Ready
// Card act on, and shows its block.
#include "statblock_output/card/card_window.h"
#include "tests/desktop/desktop_window.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>

namespace {

// Adds three helpers to the desktop window: the editor pop-up menu, a right click on a given line,
// and a reading of what the Game Ready Card shows.
struct CharacterList : DesktopWindow {
    // The pop-up is looked up by object name and dereferenced, so a menu with that name must
    // exist.
    QMenu& editorMenu() const { return *main->findChild<QMenu*>(QStringLiteral("mnuStatBlockList")); }

    void rightClick(int row)
    {
        // The event is sent straight to the viewport and handled before sendEvent returns. The
        // real pointer never moves, and the event's global position is mapped from the line
        // centre.
        QWidget* viewport = characterList().viewport();
        const QPoint at = lineCentre(row);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &click);
    }

    // The name line of the card that "Game Ready Card" shows, and its AC.
    std::pair<QString, QString> cardShown()
    {
        std::pair<QString, QString> shown;
        // The answer reads the card's front name and AC lines, then presses Escape. That closes
        // the card, so the command returns and whileModal can finish.
        whileModal([&] { menu("mnuGRC")->trigger(); },
                   [&](QWidget& window) {
                       auto* card = dynamic_cast<GRCPrinter*>(&window);
                       ASSERT_NE(card, nullptr);
                       shown = {card->front().nName->text(), card->front().nAC->text()};
                       QTest::keyClick(card, Qt::Key_Escape);
                   });
        return shown;
    }
};

} // namespace

TEST_F(CharacterList, ARightClickSelectsTheNewestCharacter)
{
    generateNamed(QStringLiteral("Aelilas"));
    const QString aelilasBlock = block();
    generateNamed(QStringLiteral("Roriwin"));
    const QString roriwinBlock = block();
    QTest::mouseClick(characterList().viewport(), Qt::LeftButton, {}, lineCentre(0));
    EXPECT_EQ(block(), aelilasBlock);

    rightClick(0);
    EXPECT_TRUE(editorMenu().isVisible());
    editorMenu().close();
    // Row 1 is the second and newest character generated. The right click on row 0 still ends
    // there.
    EXPECT_EQ(characterList().currentRow(), 1);
    EXPECT_EQ(block(), roriwinBlock);
    // Each editor command must be usable once the right click has picked a character.
    for (const char* editor : {"mnuMA", "mnuArmorShield", "mnuSpellEditor", "mnuGenerateStatblock"})
        EXPECT_TRUE(menu(editor)->isEnabled()) << editor;
    // The name line must begin with Roriwin. The AC shown must appear after "AC: " in Roriwin's
    // block, so the card describes the newest character.
    const auto [name, armour] = cardShown();
    EXPECT_TRUE(name.startsWith(QStringLiteral("Roriwin: "))) << name.toStdString();
    EXPECT_TRUE(roriwinBlock.contains(QStringLiteral("AC: ") + armour)) << armour.toStdString();
}

TEST_F(CharacterList, ARightClickBelowTheLinesTakesTheNewestAndAnEmptyListOpensNothing)
{
    QWidget* viewport = characterList().viewport();
    // This point is 5 pixels above the viewport's bottom edge, below both lines generated later.
    // While the list is empty, it is simply inside the empty viewport.
    const QPoint below(5, viewport->height() - 5);
    QContextMenuEvent click(QContextMenuEvent::Mouse, below, viewport->mapToGlobal(below));
    QApplication::sendEvent(viewport, &click);
    EXPECT_FALSE(editorMenu().isVisible());

    generateNamed(QStringLiteral("Aelilas"));
    generateNamed(QStringLiteral("Roriwin"));
    // Row 0 is selected first, so ending on row 1 shows that the click changed the selection.
    characterList().setCurrentRow(0);
    QApplication::sendEvent(viewport, &click);
    EXPECT_TRUE(editorMenu().isVisible());
    editorMenu().close();
    EXPECT_EQ(characterList().currentRow(), 1);
}
