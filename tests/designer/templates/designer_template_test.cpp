// Designer templates on the main window: the 103 lines written and read back,
// the reader's rules for keys, values and failures, and the menu commands.
#include "designer/templates/designer_options_string.h"
#include "designer/templates/designer_template.h"
#include "tests/support/program_window.h"

#include <QAction>
#include <QFile>

namespace {

struct Templates : ProgramWindow {
    void loadFromMenu(const QString& name)
    {
        dialogs.answers.push_back(templatePath(name));
        menu("mnuLoadDesigner")->trigger();
    }
    // Every control of the template set from its list (first or last entry), a
    // text, a state; lists without a second entry get one.
    void setEveryControl(bool last)
    {
        const QString mark = last ? QStringLiteral("7") : QStringLiteral("3");
        for (const TemplateKey& key : TemplateKeys()) {
            switch (key.value) {
            case TemplateValue::Entry:
                pick(combo(key.control.toLatin1().constData(), key.index), last, key.key);
                break;
            case TemplateValue::Text:
                control<forms::TextBox>(key.control.toLatin1().constData(), key.index).setText(key.key + mark);
                break;
            case TemplateValue::ItemAndEnhancement:
                pick(combo(key.control.toLatin1().constData()), last, key.key);
                pick(combo("cboWAMagic", key.enhancement), last, key.key);
                break;
            case TemplateValue::Check:
                box("SGSystem").setValue(last ? 1 : 2);
                break;
            case TemplateValue::Option:
                control<forms::OptionButton>(key.control.toLatin1().constData()).setValue(last == (key.key == u"SGOrder"));
                break;
            case TemplateValue::OptionsString: // box 18 stays clear: its handler resets the trait lists
                PutDesignerOptions(*main, last ? QStringLiteral(":1:0:1:0:1:0:1:0:1:0:1:0:1:0:1:0:1:0:")
                                               : QStringLiteral(":0:1:0:1:0:1:0:1:0:1:0:1:0:1:0:1:0:0:"),
                                   QString());
                break;
            }
        }
    }
    static void pick(forms::ComboBox& list, bool last, const QString& key)
    {
        while (list.ListCount() < 2)
            list.AddItem(key + QStringLiteral(" entry ") + QString::number(list.ListCount()));
        list.setListIndex(last ? list.ListCount() - 1 : 0);
    }
    static QMap<QString, QString> byKey(const QStringList& lines)
    {
        QMap<QString, QString> values;
        for (const QString& line : lines)
            values.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
        return values;
    }
};

} // namespace

TEST_F(Templates, AllKeysRoundTripThroughTheMenuCommands)
{
    // The feat lists' own handler refills the detail lists by feat; here the
    // detail lists hold entries of the test's own.
    for (int slot = 0; slot < 7; ++slot)
        combo("cboFeatDesigner", slot).Click = nullptr;
    setEveryControl(true);
    const QStringList saved = TemplateLines(*main);
    dialogs.answers.push_back(templatePath(QStringLiteral("Every")));
    menu("mnuSaveDesigner")->trigger();
    ASSERT_TRUE(QFile::exists(templatePath(QStringLiteral("Every.SDT"))));

    setEveryControl(false);
    const auto before = byKey(TemplateLines(*main));
    const auto after = byKey(saved);
    for (const TemplateKey& key : TemplateKeys())
        EXPECT_NE(before[key.key], after[key.key]) << key.key.toStdString(); // every line has something to restore

    loadFromMenu(QStringLiteral("Every.SDT"));
    EXPECT_EQ(TemplateLines(*main), saved);
}

TEST_F(Templates, TheFileIsTheKeyLinesInWindows1252WithCrLf)
{
    control<forms::TextBox>("txtNPCName").setText(QStringLiteral("Ren\u00e9e \u20ac"));
    dialogs.answers.push_back(templatePath(QStringLiteral("Plain")));
    menu("mnuSaveDesigner")->trigger();

    const auto& request = dialogs.requests.back();
    EXPECT_TRUE(request.save && request.overwritePrompt);
    EXPECT_EQ(request.title, QStringLiteral("Save File"));
    EXPECT_EQ(request.filters[0].pattern, QStringLiteral("*.SDT"));
    EXPECT_TRUE(request.initDir.contains(QLatin1String("emplates"))) << request.initDir.toStdString();

    QFile file(templatePath(QStringLiteral("Plain.SDT")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains("\nName=Ren\xE9" "e \x80\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    ASSERT_EQ(lines.size(), 103);
    for (const QByteArray& line : lines)
        EXPECT_TRUE(line.endsWith('\r')) << line.constData();
    const struct {
        int line;
        const char* text;
    } expected[] = {{1, "StatBlock=Standard\r"},     {13, "Class1=Barbarian\r"}, {22, "PrClassLevel1=0\r"},
                    {47, "Onehanded1=Random=Random\r"}, {65, "Bracers=Random\r"},  {94, "SGSystem=0\r"},
                    {95, "SGList=False\r"},           {102, "Stat6=Str\r"}};
    for (const auto& e : expected)
        EXPECT_EQ(lines[e.line - 1], QByteArray(e.text));
    EXPECT_EQ(lines[102], "DesignerOptions=" + GetDesignerOptions(*main).toLatin1() + '\r');
}

TEST_F(Templates, ASaveThatCannotBeWrittenIsLoggedAndWritesNothing)
{
    install.makeFolder(QStringLiteral("templates/Folder.SDT"));
    install.write(QStringLiteral("templates/Blocked"), {QStringLiteral("a plain file")});
    for (const char* chosen : {"Folder.SDT", "Blocked/Inner"}) {
        dialogs.answers.push_back(templatePath(QString::fromLatin1(chosen)));
        menu("mnuSaveDesigner")->trigger();
    }
    EXPECT_TRUE(QFileInfo(templatePath(QStringLiteral("Folder.SDT"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(templatePath(QStringLiteral("Blocked/Inner.SDT"))));
    EXPECT_EQ(install.lines(QStringLiteral("Debug.log")).filter(QStringLiteral("Save NPC Template: cannot write ")).size(), 2);
}

TEST(TemplateExtension, SdtIsAppendedUnlessThePathEndsInIt)
{
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {
        {"/t/Fighter", "/t/Fighter.SDT"},         {"/t/Fighter.sdt", "/t/Fighter.sdt"},
        {"/t/Fighter.SdT", "/t/Fighter.SdT"},     {"/t/Fighter.sdt ", "/t/Fighter.sdt "},
        {"/t/Fighter.txt", "/t/Fighter.txt.SDT"}, {"/t/Fighter.sdtx", "/t/Fighter.sdtx.SDT"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithTemplateExtension(QString::fromLatin1(c.chosen)), QString::fromLatin1(c.written)) << c.chosen;
}

TEST_F(Templates, TheReaderMatchesKeysInAnyCaseTrimsAndSkipsEmptyValues)
{
    const struct {
        QStringList lines;
        const char* control;
        int index;
        const char* expected;
    } cases[] = {
        {{QStringLiteral("  rAcE =  Elf  ")}, "cboRaceSelection", -1, "Elf"},
        {{QStringLiteral("Name=")}, "txtNPCName", -1, "Random"},
        {{QStringLiteral("Name=Bo=b")}, "txtNPCName", -1, "Bo"},
        {{QStringLiteral("Name = Ann"), QStringLiteral("name=Bea")}, "txtNPCName", -1, "Bea"},
        {{QStringLiteral("Onehanded1=Dagger=+1")}, "cboOneHanded1", -1, "Dagger"},
        {{QStringLiteral("Onehanded1=Dagger=+1")}, "cboWAMagic", 0, "+1"},
        {{QStringLiteral("Onehanded1=Dagger=+9")}, "cboOneHanded1", -1, "Dagger"},
        {{QStringLiteral("Onehanded1=Dagger=+9")}, "cboWAMagic", 0, "Random"},
        {{QStringLiteral("Onehanded1=No Such Blade=+2")}, "cboWAMagic", 0, "+2"},
        {{QStringLiteral("Shield=Buckler")}, "cboShield", -1, "Buckler"},
        {{QStringLiteral("Sex=Unknown")}, "cboSex", -1, "Random"},
        {{QStringLiteral("Colour=Red"), QString(), QStringLiteral("no value"), QStringLiteral("Sex=Female")},
         "cboSex", -1, "Female"},
        {{QStringLiteral("MinCon=12")}, "sCon", 1, "12"},
        {{QStringLiteral("Stat3=Wis")}, "cboStatGain", 2, "Wis"},
    };
    for (const auto& c : cases) {
        main = &QXMain::load();
        writeTemplate(QStringLiteral("case.sdt"), c.lines);
        loadFromMenu(QStringLiteral("case.sdt"));
        const auto* found = main->control(QString::fromLatin1(c.control), c.index);
        QString shown;
        if (const auto* list = dynamic_cast<const forms::ComboBox*>(found))
            shown = list->Text();
        else if (const auto* text = dynamic_cast<const forms::TextBox*>(found))
            shown = text->Text();
        EXPECT_EQ(shown, QString::fromLatin1(c.expected)) << c.lines.join(u'|').toStdString();
    }
}

TEST_F(Templates, StateLinesTakeOnlyValuesTheirControlsHold)
{
    const struct {
        QStringList lines;
        int sgSystem;
        bool list;
        bool order;
    } cases[] = {
        {{QStringLiteral("SGSystem=1")}, 1, false, false},
        {{QStringLiteral("SGSystem=2")}, 2, false, false},
        {{QStringLiteral("SGSystem=7")}, 0, false, false},
        {{QStringLiteral("SGSystem=on")}, 0, false, false},
        {{QStringLiteral("SGList=True"), QStringLiteral("SGOrder=False")}, 0, true, false},
        {{QStringLiteral("SGList=False"), QStringLiteral("SGOrder=True")}, 0, false, true},
        {{QStringLiteral("SGOrder=-1")}, 0, false, true},
        {{QStringLiteral("SGOrder=maybe")}, 0, false, false},
    };
    for (const auto& c : cases) {
        main = &QXMain::load();
        writeTemplate(QStringLiteral("state.sdt"), c.lines);
        loadFromMenu(QStringLiteral("state.sdt"));
        const QString what = c.lines.join(u'|');
        EXPECT_EQ(box("SGSystem").Value(), c.sgSystem) << what.toStdString();
        EXPECT_EQ(control<forms::OptionButton>("SGList").Value(), c.list) << what.toStdString();
        EXPECT_EQ(control<forms::OptionButton>("SGOrder").Value(), c.order) << what.toStdString();
    }
}

TEST_F(Templates, LinesEndAtCrOrCrLfAndAFailedOptionsStringDoesNotStopTheFile)
{
    PutDesignerOptions(*main, QStringLiteral(":0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:"), QString());
    QFile file(templatePath(QStringLiteral("mixed.sdt")));
    QDir().mkpath(QFileInfo(file).path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Sex=Male\rRegion=Sunward Coast\r\nDesignerOptions=:1:1:x:1:\r\nName=Ren\xE9\r\n");
    file.close();
    loadFromMenu(QStringLiteral("mixed.sdt"));
    EXPECT_EQ(combo("cboSex").Text(), QStringLiteral("Male"));
    EXPECT_EQ(combo("cboRegion").Text(), QStringLiteral("Sunward Coast"));
    EXPECT_EQ(GetDesignerOptions(*main), QStringLiteral(":1:1:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:"));
    EXPECT_EQ(control<forms::TextBox>("txtNPCName").Text(), QStringLiteral("Ren\u00e9"));
}

TEST_F(Templates, NothingToReadChangesNothing)
{
    const QStringList start = TemplateLines(*main);
    writeTemplate(QStringLiteral("blank.sdt"), {QString(), QStringLiteral("  "), QStringLiteral("Hair=Red")});
    loadFromMenu(QStringLiteral("blank.sdt"));
    loadFromMenu(QStringLiteral("missing.sdt"));
    menu("mnuLoadDesigner")->trigger(); // cancelled
    EXPECT_EQ(TemplateLines(*main), start);
    const auto& request = dialogs.requests.back();
    EXPECT_FALSE(request.save);
    EXPECT_TRUE(request.mustExist);
    EXPECT_EQ(request.title, QStringLiteral("Open File"));
    EXPECT_EQ(request.filters[0].description, QStringLiteral("Designer Templates"));
}
