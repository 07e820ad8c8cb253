// The "Encounter Designer" page on the main window: its opening, the
// encounter choice with its sizes and questions, the element rows, the table
// designer's entry lists and the answers they keep in the store.
#include "designer/panels/duplicate_entries.h"
#include "encounter/ed_object.h"
#include "encounter/ed_store.h"
#include "encounter/editor/ms_editor.h"
#include "encounter/tab/encounter_questions.h"
#include "encounter/tab/encounter_tab_members.h"
#include "platform/vbscript/engine.h"
#include "tests/support/program_window.h"

#include <QFile>

namespace {

// Rows of the rules file, with fields: name, kind, two colon lists, minimum and maximum levels,
// script, short name and tags. Kind "re" fills the encounter choice, "de" the element rows and
// "sd" the entry list. For "sd" entries the first colon list is what an entry gives and the second
// is what it requires, so Cook requires FIRE and stove. Scout's question has no colons: a caption
// with no answers.
const QStringList Encounters = {
    QStringLiteral("Wolves,re,\":Forest:\",\":Hunting:\",\":Night:\",2,4,w.vbs,Wolves,"
                   "\"[ECS]:2: 4 :[/ECS][Q1]:Howl?:Yes:No:[/Q1][Q2]:Pack:Big:Small:[/Q2]\""),
    QStringLiteral("Bats,re,\":Cave:\",,,1,1,b.vbs,Bats,"),
    QStringLiteral("Goblin,de,,,,0,0,g.vbs,Gob,\"[Q1]:Armed?:Spear:Bow:[/Q1][Q2]:Mood:Calm:Angry:[/Q2]\""),
    QStringLiteral("Rat,de,,,,0,0,r.vbs,Rat,"),
    QStringLiteral("Scout,de,,,,0,0,s.vbs,Scout,\"[Q1]Lookout[/Q1]\""),
    QStringLiteral("Camp,sd,\":fire:tent:\",,,0,0,c.vbs,Camp,\"[Q1]:Size?:Small:Large:[/Q1][Q3]:Guards?:One:Two:[/Q3]\""),
    QStringLiteral("Cook,sd,,\":FIRE:stove:\",,0,0,k.vbs,Cook,\"[Q1]:Dish?:Stew:Roast:[/Q1]\""),
    QStringLiteral("Hall,sd,,,,0,0,h.vbs,Hall,\"[Q1]:Size?:Small:Small:Large:[/Q1]\""),
};

// Helpers for driving the Encounter Designer page through its named controls; the page is tab 0 of
// the "sst" strip.
struct EncounterPage : ProgramWindow {
    // The page reads encounterdesigner.txt from the rules folder when it is opened and again when
    // "Any" is chosen as the encounter.
    void writeRules(const QStringList& lines) const
    {
        QDir().mkpath(paths::rulesFolder());
        textfile::writeLines(paths::rulesFolder() + QStringLiteral("/encounterdesigner.txt"), lines);
    }
    forms::TabStrip& strip() const { return control<forms::TabStrip>("sst"); }
    forms::ListBox& list(const char* name) const { return control<forms::ListBox>(name); }
    forms::Label& label(const char* name, int index = -1) const { return control<forms::Label>(name, index); }
    void press(const char* name) const { control<forms::CommandButton>(name).press(); }
    // Changing tabs is how the page opens. The assertion confirms the page accepted the rules file
    // rather than staying on the previous tab.
    void open()
    {
        writeRules(Encounters);
        strip().setTab(0);
        ASSERT_EQ(strip().Tab(), 0);
    }
    static QStringList itemsOf(const forms::ComboBox& box)
    {
        QStringList all;
        for (int i = 0; i < box.ListCount(); ++i)
            all << box.List(i);
        return all;
    }
    static QStringList itemsOf(const forms::ListBox& box)
    {
        QStringList all;
        for (int i = 0; i < box.ListCount(); ++i)
            all << box.List(i);
        return all;
    }
    // The captions of the question rows in use, "-" for a hidden one.
    QStringList questions(int first, int last) const
    {
        QStringList shown;
        for (int row = first; row <= last; ++row)
            shown << (label("lEDQ", row).Visible() ? label("lEDQ", row).Caption() : QStringLiteral("-"));
        return shown;
    }
    // Setting the text is how the tests make a choice; index picks one control of a control array.
    void choose(const char* name, const char* text, int index = -1) const
    {
        combo(name, index).setText(QString::fromUtf8(text));
    }
    // Selects every item whose text matches, so with repeats the last one wins; when nothing
    // matches the selection is unchanged.
    void pick(const char* listName, const char* text) const
    {
        forms::ListBox& box = list(listName);
        for (int i = 0; i < box.ListCount(); ++i)
            if (box.List(i) == QString::fromUtf8(text))
                box.setListIndex(i);
    }
};

} // namespace

// The first three cases (no file, four bytes, empty) leave the strip on tab 1; the five bytes of
// "Bats," let the page open. EDUpdating must be false after each attempt, whether it opened or
// not.
TEST_F(EncounterPage, OpensOnlyWithABaseFileOfFiveBytesOrMore)
{
    const QString base = paths::rulesFolder() + QStringLiteral("/encounterdesigner.txt");
    QDir().mkpath(paths::rulesFolder());
    QFile::remove(base);
    const struct {
        const char* content; // null: no file
        int page;
    } cases[] = {{nullptr, 1}, {"a,b\n", 1}, {"", 1}, {"Bats,", 0}};
    for (const auto& c : cases) {
        strip().setTab(1);
        // A WriteOnly open truncates, so each case replaces the previous file's content.
        if (c.content) {
            QFile file(base);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        strip().setTab(0);
        EXPECT_EQ(strip().Tab(), c.page) << (c.content ? c.content : "no file");
        EXPECT_FALSE(encounterTab().EDUpdating);
    }
}

// The editor must be white and use MS Sans Serif at 8.25 points.
TEST_F(EncounterPage, TheEditorIsWhiteInItsDesignedFont)
{
    const auto& editor = control<msEditor>("EDEdit");
    EXPECT_EQ(editor.BackColor(), 0xFFFFFF);
    EXPECT_EQ(editor.Font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(editor.Font().pointSizeF(), 8.25);
}

// Each list starts with its placeholder ("Any" or "None"), followed by the entries of its kind in
// alphabetical order. Leaving the page and coming back keeps Wolves shown, with Any plus Wolves'
// one environment.
TEST_F(EncounterPage, OpeningFillsTheListsAndKeepsTheShownEncounter)
{
    open();
    EXPECT_EQ(itemsOf(combo("cboEDName")), (QStringList{"Any", "Bats", "Wolves"}));
    EXPECT_EQ(itemsOf(combo("e1Cbo", 0)), (QStringList{"None", "Goblin", "Rat", "Scout"}));
    EXPECT_EQ(itemsOf(list("aSDList")), (QStringList{"Camp", "Cook", "Hall"}));
    EXPECT_EQ(encounterTab().Element1, "None");
    EXPECT_EQ(encounterTab().Element4, "None");
    EXPECT_TRUE(control<forms::Control>("EDEdit").Enabled());

    choose("cboEDName", "Wolves");
    strip().setTab(1);
    strip().setTab(0);
    EXPECT_EQ(combo("cboEDName").Text(), "Wolves");
    EXPECT_EQ(itemsOf(combo("cboEDEnv")), (QStringList{"Any", "Forest"}));
}

// Wolves' sizes ":2: 4 :" are trimmed to 2 and 4, and the first is selected. The level list is Any
// plus the range from MinCR 2 to MaxCR 4. Each question shows its answers, with the first answer
// selected.
TEST_F(EncounterPage, TheEncounterChoiceOffersItsSizesAndQuestions)
{
    open();
    choose("cboEDName", "Wolves");
    EXPECT_EQ(itemsOf(combo("cboEDECS")), (QStringList{"2", "4"}));
    EXPECT_EQ(combo("cboEDECS").Text(), "2");
    EXPECT_EQ(questions(0, 3), (QStringList{"Howl?", "Pack", "-", "-"}));
    EXPECT_EQ(itemsOf(combo("cboEDQ", 1)), (QStringList{"Big", "Small"}));
    EXPECT_EQ(combo("cboEDQ", 1).Text(), "Big");
    EXPECT_EQ(itemsOf(combo("cboEDECL")), (QStringList{"Any", "2", "3", "4"}));

    QStringList more = Encounters;
    more << QStringLiteral("Ogre,re,Hills,,,5,6,o.vbs,Ogre,");
    writeRules(more);
    // Choosing "Any" rereads the files, so Ogre now appears. With no encounter chosen, the sizes
    // run 0 to 8 (nine items) and every question row is hidden.
    choose("cboEDName", "Any"); // rereads the files
    EXPECT_EQ(itemsOf(combo("cboEDName")), (QStringList{"Any", "Bats", "Ogre", "Wolves"}));
    EXPECT_EQ(combo("cboEDECS").ListCount(), 9);
    EXPECT_EQ(questions(0, 3), (QStringList{"-", "-", "-", "-"}));
    EXPECT_FALSE(encounterTab().EDUpdating);

    choose("cboEDName", "Wolves");
    choose("cboEDName", "Bats"); // no "ECS": 0 to 8; no questions
    EXPECT_EQ(itemsOf(combo("cboEDECS")), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(questions(0, 3), (QStringList{"-", "-", "-", "-"}));
    EXPECT_EQ(combo("cboEDQ", 0).ListCount(), 0);
}

// ED_HandleQ is fed each question row with an empty owner, and the answers are stored under the
// encounter name. A separate engine reads the same store, which shows the store is shared.
TEST_F(EncounterPage, AnAnswerStoredForTheEncounterReturnsUntilTheStoreIsReset)
{
    open();
    choose("cboEDName", "Wolves");
    choose("cboEDQ", "No", 0);
    clsSEED ed; // as a run hands its rows over, with an empty owner
    ed.EncounterName = QStringLiteral("Wolves");
    QString owner;
    for (int row = 0; row <= 3; ++row)
        ED_HandleQ(ed, label("lEDQ", row), combo("cboEDQ", row), owner);

    vbs::Engine engine;
    engine.addObject(QStringLiteral("ED"), vb::ObjectRef(new clsSEED));
    EXPECT_EQ(engine.eval(QStringLiteral("ED.GetTDS(\"Wolves\", \"Howl?\")")).toString(), "No");
    EXPECT_EQ(engine.eval(QStringLiteral("ED.GetTDS(\"Wolves\", \"Pack\")")).toString(), "Big");
    EXPECT_EQ(EDTDS.size(), 2u); // hidden rows store nothing

    // Choosing Wolves again brings back the stored "No". After ResetEDTDS, the first answer "Yes"
    // returns.
    choose("cboEDName", "Bats");
    choose("cboEDName", "Wolves");
    EXPECT_EQ(combo("cboEDQ", 0).Text(), "No");
    ResetEDTDS();
    choose("cboEDName", "Bats");
    choose("cboEDName", "Wolves");
    EXPECT_EQ(combo("cboEDQ", 0).Text(), "Yes");
}

// Column 0 of an element row is the element, 1 its count, and 2 and 3 its questions. Choosing an
// element sets the count to 1; choosing None sets it to 0.
TEST_F(EncounterPage, ElementRowsAskTheElementsQuestions)
{
    open();
    struct Row {
        const char* element;
        const char* count;
        QStringList first; // caption then answers; empty when hidden
        QStringList second;
    };
    const Row steps[] = {
        {"Goblin", "1", {"Armed?", "Spear", "Bow"}, {"Mood", "Calm", "Angry"}},
        {"Rat", "1", {}, {}}, // no questions: the goblin's are hidden and emptied
        {"Scout", "1", {"Lookout"}, {}},
        {"None", "0", {}, {}},
        {"Goblin", "1", {"Armed?", "Spear", "Bow"}, {"Mood", "Calm", "Angry"}},
    };
    for (const Row& step : steps) {
        choose("e2Cbo", step.element, 0);
        EXPECT_EQ(combo("e2Cbo", 1).Text(), step.count) << step.element;
        for (int q = 2; q <= 3; ++q) {
            const QStringList& expected = q == 2 ? step.first : step.second;
            QStringList shown;
            if (label("e2Label", q).Visible())
                shown << label("e2Label", q).Caption() << itemsOf(combo("e2Cbo", q));
            EXPECT_EQ(shown, expected) << step.element << " question " << q - 1;
            EXPECT_EQ(combo("e2Cbo", q).Visible(), !expected.isEmpty()) << step.element;
        }
    }
    EXPECT_EQ(encounterTab().Element2, "Goblin");

    // Picking the shown element again keeps the answers and count the user set.
    choose("e2Cbo", "Bow", 2);
    choose("e2Cbo", "3", 1);
    combo("e2Cbo", 0).Click();
    EXPECT_EQ(combo("e2Cbo", 2).Text(), "Bow");
    EXPECT_EQ(combo("e2Cbo", 1).Text(), "3");
    EXPECT_EQ(combo("e1Cbo", 0).Text(), "None"); // other rows untouched
}

// The warning joins the requirements with " and ", and cED1 refuses Cook while the warning stands.
// Once Camp, which gives fire, is chosen, Cook is accepted even though nothing gives stove.
TEST_F(EncounterPage, AnEntryIsChosenOnlyOnceItsRequirementIsProvided)
{
    open();
    pick("aSDList", "Cook");
    EXPECT_EQ(label("EDWarning").Caption(), "Requires: FIRE and stove");
    press("cED1");
    EXPECT_EQ(list("nSDList").ListCount(), 0);

    pick("aSDList", "Camp");
    EXPECT_EQ(label("EDWarning").Caption(), "");
    press("cED1");
    pick("aSDList", "Cook");
    press("cED1");
    pick("aSDList", "Camp");
    press("cED1"); // already chosen: stays once, selected at its place
    EXPECT_EQ(itemsOf(list("nSDList")), (QStringList{"Camp", "Cook"}));
    EXPECT_EQ(list("nSDList").Text(), "Camp");

    // cED3 and cED4 move the selected entry up and down, and do nothing at either end; the moved
    // entry stays selected.
    press("cED3"); // "Up" on the first
    EXPECT_EQ(itemsOf(list("nSDList")), (QStringList{"Camp", "Cook"}));
    press("cED4");
    EXPECT_EQ(itemsOf(list("nSDList")), (QStringList{"Cook", "Camp"}));
    EXPECT_EQ(list("nSDList").Text(), "Camp");
    press("cED4"); // "Down" on the last
    EXPECT_EQ(itemsOf(list("nSDList")), (QStringList{"Cook", "Camp"}));
    press("cED3");
    EXPECT_EQ(itemsOf(list("nSDList")), (QStringList{"Camp", "Cook"}));

    // cED5 empties the chosen list and hides the entry question rows.
    press("cED5");
    EXPECT_EQ(list("nSDList").ListCount(), 0);
    EXPECT_EQ(questions(4, 7), (QStringList{"-", "-", "-", "-"}));
}

// Camp's Q1 and Q3 appear in rows 4 and 6, so the question number picks the row. Selecting another
// chosen entry stores the shown answers and loads that entry's own answers. Hall keeps its
// repeated "Small" answer.
TEST_F(EncounterPage, ChosenEntriesKeepTheirOwnAnswersUntilRemoved)
{
    open();
    for (const char* entry : {"Camp", "Hall", "Cook"}) {
        pick("aSDList", entry);
        press("cED1");
    }
    pick("nSDList", "Camp");
    EXPECT_EQ(questions(4, 7), (QStringList{"Size?", "-", "Guards?", "-"}));
    choose("cboEDQ", "Large", 4);
    choose("cboEDQ", "Two", 6);
    pick("nSDList", "Hall"); // Camp's answers go to the store
    EXPECT_EQ(itemsOf(combo("cboEDQ", 4)), (QStringList{"Small", "Small", "Large"}));
    EXPECT_EQ(combo("cboEDQ", 4).Text(), "Small"); // same question, its own answer
    EXPECT_EQ(EDGetTDS(QStringLiteral("Camp"), QStringLiteral("Size?")), "Large");
    EXPECT_EQ(EDGetTDS(QStringLiteral("Camp"), QStringLiteral("Guards?")), "Two");
    pick("nSDList", "Camp");
    EXPECT_EQ(combo("cboEDQ", 4).Text(), "Large");
    EXPECT_EQ(combo("cboEDQ", 6).Text(), "Two");

    // cED2 removes the selected entry and the answers stored under it. pSDRemove is false again
    // afterwards.
    press("cED2"); // removes Camp and its stored answers
    EXPECT_EQ(itemsOf(list("nSDList")), (QStringList{"Hall", "Cook"}));
    EXPECT_EQ(EDGetTDS(QStringLiteral("Camp"), QStringLiteral("Size?"), QStringLiteral("gone")), "gone");
    EXPECT_EQ(EDGetTDS(QStringLiteral("Hall"), QStringLiteral("Size?")), "Small");
    EXPECT_FALSE(encounterTab().pSDRemove);

    // Two more presses remove Hall and Cook, leaving no questions and no warning.
    press("cED2");
    press("cED2");
    EXPECT_EQ(list("nSDList").ListCount(), 0);
    EXPECT_EQ(questions(4, 7), (QStringList{"-", "-", "-", "-"}));
    EXPECT_EQ(label("EDWarning").Caption(), "");
}

// Repeats are removed ignoring case, and the first spelling is kept. The Click handler checks that
// pSDDupCheck is set on every click fired during the removal. The flag must be cleared once the
// removal finishes.
TEST_F(EncounterPage, RepeatedListEntriesGoWithoutRegardToCase)
{
    forms::ListBox& options = list("sScriptOptions");
    options.Clear();
    for (const char* item : {"a", "B", "A", "b", "c", "a"})
        options.AddItem(QString::fromLatin1(item));
    bool guarded = true;
    options.Click = [&] { guarded = guarded && pSDDupCheck; };
    RemoveDuplicateListEntries(options);
    EXPECT_EQ(itemsOf(options), (QStringList{"a", "B", "c"}));
    EXPECT_EQ(options.ListIndex(), 0); // the last "a" examined selected the first
    EXPECT_TRUE(guarded);
    EXPECT_FALSE(pSDDupCheck);
}
