// The designer-options string on the main window's 18 boxes: building it,
// applying it in box order with the click handlers, box 18's flag, and the
// failing field that stops the rest.
#include "designer/templates/designer_options_string.h"
#include "platform/vbscript/engine.h"
#include "startup/main_window/qxmain_script_object.h"

#include "tests/support/program_window.h"

namespace {

// The boxes are listed in field order, so entry i is read from field i + 1 of the options string.
const char* const Boxes[] = {"Level1HPMax",       "CheckBackGround", "checkSpellDC",         "DebugFile",
                             "WPNStringOption",   "CompleteSpellBook", "CheckQRVNFeats",    "CheckDMG",
                             "CheckTHA",          "CheckDP",         "CheckPhysicalAspects", "SkillDetailLevel",
                             "CheckFeat",         "CheckSynergy",    "CheckACP",             "CheckStat",
                             "CheckMisc",         "SortTraits"};

// 18 zeros, each closed by a colon, with one more colon at the front.
const QString AllClear = QStringLiteral(":0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:");

struct OptionsString : ProgramWindow {
    QStringList clicks;

    void SetUp() override
    {
        ProgramWindow::SetUp();
        // Clears every box and passes an empty flag before the recorders are installed, so each
        // test starts with all 18 boxes at 0.
        PutDesignerOptions(*main, AllClear, QString());
        for (const char* name : Boxes) // handlers of their own are replaced by recorders
            box(name).Click = [this, name] { clicks << QString::fromLatin1(name); };
    }
    // Writes one digit per box in Boxes order, so the whole state compares with the digit strings
    // in the tables.
    QString states() const
    {
        QString text;
        for (const char* name : Boxes)
            text += QString::number(box(name).Value());
        return text;
    }
};

} // namespace

TEST_F(OptionsString, BuildsOneDigitPerBoxAndGreyCountsAsClear)
{
    EXPECT_EQ(GetDesignerOptions(*main), AllClear);
    box("Level1HPMax").setValue(1);
    box("DebugFile").setValue(1);
    box("SortTraits").setValue(1);
    // A grey box holds 2, but its field is written as 0.
    box("CheckTHA").setValue(2);
    EXPECT_EQ(GetDesignerOptions(*main), QStringLiteral(":1:0:0:1:0:0:0:0:0:0:0:0:0:0:0:0:0:1:"));

    // Putting the built string back turns the grey CheckTHA into 0.
    PutDesignerOptions(*main, GetDesignerOptions(*main), QString());
    EXPECT_EQ(box("CheckTHA").Value(), 0);
    clicks.clear();
    PutDesignerOptions(*main, GetDesignerOptions(*main), QString()); // nothing changes, no handler runs
    EXPECT_TRUE(clicks.isEmpty()) << clicks.join(u',').toStdString();
}

TEST_F(OptionsString, AppliesFieldsAndTheFlagDecidesBox18)
{
    const struct {
        const char* options;
        const char* flag;
        const char* states; // boxes 1 to 18 afterwards
        bool fails;
    } cases[] = {
        {":1:0:1:0:1:0:1:0:1:0:1:0:1:0:1:0:1:1:", "", "101010101010101011", false},
        {":1:0:1:0:1:0:1:0:1:0:1:0:1:0:1:0:1:1:", "No", "101010101010101010", false},
        {":1:0:1:0:1:0:1:0:1:0:1:0:1:0:1:0:1:1:", "  nO ", "101010101010101010", false},
        {":1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:0:", "", "111111111111111111", false}, // extra fields ignored
        {":1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:", "", "111111111111111110", true},      // 17 digits
        {":1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:", "no", "111111111111111110", false},
        {"0:1:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:", "", "100000000000000000", true}, // no leading ":" shifts by one
        {":1:1:x:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:", "", "110000000000000000", true},
        {":1:1:1:3:1:1:1:1:1:1:1:1:1:1:1:1:1:1:", "", "111000000000000000", true},
        {":1:1:1:1:2:1:1:1:1:1:1:1:1:1:1:1:1:1:", "", "111121111111111111", false},
        {"", "", "000000000000000000", true},
    };
    for (const auto& c : cases) {
        // Each case starts again from all boxes clear.
        PutDesignerOptions(*main, AllClear, QString());
        const QString options = QString::fromLatin1(c.options);
        if (c.fails)
            EXPECT_THROW(PutDesignerOptions(*main, options, QString::fromLatin1(c.flag)), vb::VbError) << c.options;
        else
            EXPECT_NO_THROW(PutDesignerOptions(*main, options, QString::fromLatin1(c.flag))) << c.options;
        EXPECT_EQ(states(), QString::fromLatin1(c.states)) << c.options << " flag '" << c.flag << "'";
    }
}

TEST_F(OptionsString, HandlersRunInBoxOrderSoOnlyLaterBoxesOverrideThem)
{
    // "DM Genie Format" ticks "Remove Spell DC" and "Complete Spellbook" (3 and 6)
    // and, here, "Misc" (17), which the string's own field then decides.
    box("CheckDMG").Click = [this] {
        clicks << QStringLiteral("CheckDMG");
        if (box("CheckDMG").Value() == 1)
            for (const char* name : {"checkSpellDC", "CompleteSpellBook", "CheckMisc"})
                box(name).setValue(1);
    };
    PutDesignerOptions(*main, QStringLiteral(":0:0:0:0:0:0:0:1:0:0:0:0:0:0:0:0:0:0:"), QString());
    // Boxes 3 and 6 come before box 8, so the handler's ticks on them stay. Box 17 comes later, so
    // its field 0 clears it again. That is why CheckMisc is recorded twice: once for the handler's
    // tick and once for the string's field.
    EXPECT_EQ(states(), QStringLiteral("001001010000000000"));
    EXPECT_EQ(clicks, (QStringList{QStringLiteral("CheckDMG"), QStringLiteral("checkSpellDC"),
                                   QStringLiteral("CompleteSpellBook"), QStringLiteral("CheckMisc"),
                                   QStringLiteral("CheckMisc")}));
}

TEST_F(OptionsString, ScriptsReachBothMembersThroughTheWindow)
{
    vbs::Engine engine;
    engine.addObject(QStringLiteral("QXMain"), QXMainRef());
    engine.executeStatement(QStringLiteral("QXMain.PutDesignerOptions \":0:1:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:1:\", \"\""));
    EXPECT_EQ(engine.eval(QStringLiteral("QXMain.GetDesignerOptions()")).toString(),
              QStringLiteral(":0:1:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:1:"));
    // ":1" sets box 1 and then runs out of fields, which raises error 9. Boxes 2 and 18 keep the
    // values from the previous string.
    EXPECT_THROW(engine.executeStatement(QStringLiteral("QXMain.PutDesignerOptions \":1\", \"\"")),
                 vbs::ScriptException);
    EXPECT_EQ(engine.error().number, 9);
    EXPECT_EQ(states(), QStringLiteral("110000000000000001"));
}
