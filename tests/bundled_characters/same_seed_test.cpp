// One seed, one cast of characters: generated twice in one program, the second
// time with the compiled rule scripts, the rule look-ups and the rule files
// read already warm, the blocks and the debug log of every character come out
// the same.
#include "tests/bundled_characters/bundled_character.h"

#include "core/files/file_stamp.h"
#include "platform/forms/check_box.h"

#include <QThread>

namespace {

struct Made {
    QString block;
    QStringList log;
    bool operator==(const Made&) const = default;
};

struct SameSeed : BundledCharacter {
    void reopen()
    {
        QXMain::unload();
        frmSystemDebug::unload();
        CurrentNPC = NPCRecord{};
        main = &QXMain::load();
        main->Form_Activate();
        control<forms::CheckBox>("DebugFile").setValue(forms::CheckBox::Checked);
    }

    std::vector<Made> cast()
    {
        randomness::setSource(std::make_unique<SeededRandom>(53));
        const std::pair<const char*, std::vector<LevelPick>> picks[] = {
            {"Human", {{"Fighter", 1}}},
            {"Elf", {{"Wizard", 20}}},
            {"Dwarf", {{"Cleric", 7}}},
            {"Halfling", {{"Rogue", 4}, {"Sorcerer", 3}}},
            {"Gnome", {{"Bard", 12}}},
        };
        std::vector<Made> made;
        for (const auto& [race, classes] : picks) {
            Made one{generate(QString::fromLatin1(race), classes), install.lines(QStringLiteral("Debug.log"))};
            EXPECT_FALSE(one.block.trimmed().isEmpty()) << race;
            EXPECT_FALSE(one.log.isEmpty()) << race;
            made.push_back(std::move(one));
        }
        return made;
    }
};

TEST_F(SameSeed, GivesTheSameBlocksAndLogWhenScriptsAndLookUpsAreWarm)
{
    control<forms::CheckBox>("DebugFile").setValue(forms::CheckBox::Checked);
    const std::vector<Made> cold = cast();
    // Rule files are read from the file cache only once their times have
    // settled, a moment after they were written.
    while (!filestamp::settled(*filestamp::of(install.path(QStringLiteral("scripts")))))
        QThread::msleep(100);
    reopen(); // the window as the first cast found it; the program's caches stay warm
    const std::vector<Made> warm = cast();
    ASSERT_EQ(cold.size(), warm.size());
    for (size_t i = 0; i < cold.size(); ++i) {
        EXPECT_EQ(cold[i].block, warm[i].block) << i;
        EXPECT_EQ(cold[i].log, warm[i].log) << i;
    }
}

} // namespace
