// Every named control of the loaded main window, and the fixed lists the load fills.
#include "install_folder.h"
#include "platform/forms/forms.h"
#include "startup/main_window/frm_system_debug.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/main_window/qx_main.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

namespace {
using forms::ControlKind;

struct LoadedMainWindow : ::testing::Test {
    InstallFolder install;
    QXMain* main = nullptr;

    void SetUp() override
    {
        install.addBundledRules();
        main = &QXMain::load();
    }
    void TearDown() override
    {
        QXMain::unload();
        frmSystemDebug::unload();
        mainWindowParts() = MainWindowParts{};
    }
};

struct Named {
    const char* name;
    ControlKind kind;
    int first = -1; // control-array elements first..last; -1: a single control
    int last = -1;
};

constexpr auto Label = ControlKind::Label;
constexpr auto Text = ControlKind::TextBox;
constexpr auto Combo = ControlKind::ComboBox;
constexpr auto List = ControlKind::ListBox;
constexpr auto Check = ControlKind::CheckBox;
constexpr auto Option = ControlKind::OptionButton;
constexpr auto Button = ControlKind::CommandButton;

const Named Controls[] = {
    // Tab strips, views and bars.
    {"sst", ControlKind::TabStrip}, {"SSTab2", ControlKind::TabStrip}, {"SSTab3", ControlKind::TabStrip},
    {"SSTab4", ControlKind::TabStrip}, {"EDTab", ControlKind::TabStrip},
    {"rtfNPCStatBlock", ControlKind::RichTextBox}, {"txtNPCStatBlock", Text}, {"VScroll1", ControlKind::ScrollBar},
    {"StatBlockList", List}, {"NPCCreationBar", ControlKind::ProgressBar}, {"EDProg", ControlKind::ProgressBar},
    {"CommandCopy", Button}, {"cmdGenerateNPC", Button}, {"QualityLabel", Label},
    // Name, option rows, pickers and classes.
    {"txtNPCName", Text}, {"cmdClearCount", Button}, {"cboTemplate", Combo}, {"cboRaceCat", Combo},
    {"cboRaceSelection", Combo}, {"Label10", Label}, {"lblRaceLevel", Label}, {"cboRaceLevel", Combo},
    {"Label14", Label}, {"cboRegion", Combo}, {"Label12", Label, 0, 1}, {"cboSex", Combo}, {"Label13", Label},
    {"cboAlignment", Combo}, {"Label22", Label}, {"cboDeity", Combo}, {"Label20", Label}, {"cboBloodline", Combo},
    {"Label24", Label}, {"cboAdvanced", Combo}, {"cboParagonDetail", Combo}, {"cboParagon", Combo},
    {"cboProfession", Combo}, {"cboStatBlockFormat", Combo}, {"cboClassSelection", Combo, 0, 7},
    {"cboClassLevel", Combo, 0, 7}, {"cboDomainSelection", Combo, 0, 1}, {"CheckNoClass", Check},
    {"cboHPType", Combo}, {"cboStatType", Combo}, {"txtWealth", Text}, {"cboWealthCRMod", Combo}, {"CreatureCR", Check},
    // Ability tabs.
    {"sStr", Text, 0, 2}, {"sDex", Text, 0, 2}, {"sCon", Text, 0, 2}, {"sInt", Text, 0, 2}, {"sWis", Text, 0, 2},
    {"sCha", Text, 0, 2}, {"RandomStats", Button, 0, 2}, {"ClearStats", Button, 0, 2}, {"lblPoints", Label},
    {"cboArrayType", Combo}, {"pStatEnforcement", Check}, {"pRandomizeStats", Check},
    {"cboStatOrder", Combo, 0, 5},
    // Designer options, script questions and the NPC option chooser.
    {"Level1HPMax", Check}, {"CheckBackGround", Check}, {"checkSpellDC", Check}, {"DebugFile", Check},
    {"WPNStringOption", Check}, {"CompleteSpellBook", Check}, {"CheckQRVNFeats", Check}, {"CheckDMG", Check},
    {"CheckTHA", Check}, {"CheckDP", Check}, {"CheckPhysicalAspects", Check}, {"SkillDetailLevel", Check},
    {"CheckFeat", Check}, {"CheckSynergy", Check}, {"CheckACP", Check}, {"CheckStat", Check},
    {"CheckMisc", Check}, {"SortTraits", Check}, {"CheckRanks", Check}, {"FGNode", Text}, {"tNameCounter", Text},
    {"LblScriptQ", Label, 0, 7}, {"cboScriptQ", Combo, 0, 7}, {"iScriptOptions", List}, {"sScriptOptions", List},
    {"SO_Add", Button}, {"SO_Remove", Button}, {"Command1", Button}, {"Command2", Button},
    // Weapon, feat and skill designers, magic items and stat gains.
    {"lblWeapons", Label, 0, 3}, {"cboOneHanded1", Combo}, {"cboOneHanded2", Combo}, {"cboTwoHanded", Combo},
    {"cboRanged", Combo}, {"cboArmor", Combo}, {"cboShield", Combo}, {"cboWAMagic", Combo, 0, 5},
    {"cboFeatDesigner", Combo, 0, 6}, {"cboFeatData", Combo, 0, 6}, {"cboSkill", Combo, 0, 6},
    {"cboSkillRanks", Combo, 0, 6}, {"cboMagicEq", Combo, 0, 12}, {"SGSystem", Check}, {"SGList", Option},
    {"SGOrder", Option}, {"cboStatGain", Combo, 0, 5},
    // Encounter designer.
    {"lED", Label, 0, 5}, {"cboEDName", Combo}, {"cboEDEnv", Combo}, {"cboEDCon", Combo}, {"cboEDAction", Combo},
    {"cboEDECL", Combo}, {"cboEDECS", Combo}, {"lEDQ", Label, 0, 7}, {"cboEDQ", Combo, 0, 7},
    {"cRunEncounter", Button}, {"e1Label", Label, 0, 3}, {"e1Cbo", Combo, 0, 3}, {"e2Label", Label, 0, 3},
    {"e2Cbo", Combo, 0, 3}, {"e3Label", Label, 0, 3}, {"e3Cbo", Combo, 0, 3}, {"e4Label", Label, 0, 3},
    {"e4Cbo", Combo, 0, 3}, {"DE_Command", Button}, {"aSDList", List}, {"nSDList", List}, {"cED1", Button},
    {"cED2", Button}, {"cED3", Button}, {"cED4", Button}, {"cED5", Button}, {"EDWarning", Label},
    {"SD_Command", Button},
};
} // namespace

TEST_F(LoadedMainWindow, HoldsEveryNamedControlOnceWithItsKind)
{
    for (const Named& named : Controls) {
        const QString name = QString::fromLatin1(named.name);
        for (int index = named.first; index <= named.last; ++index) {
            SCOPED_TRACE(QStringLiteral("%1(%2)").arg(name).arg(index).toStdString());
            int found = 0;
            for (forms::Control* c : main->Controls()) {
                if (c->Index() == index && c->Name().compare(name, Qt::CaseInsensitive) == 0) {
                    ++found;
                    EXPECT_EQ(c->kind(), named.kind);
                }
            }
            EXPECT_EQ(found, 1);
        }
    }
}

TEST_F(LoadedMainWindow, FixedListsAreFilledAtLoad)
{
    struct Filled {
        const char* name;
        int index;
        int count;
        const char* selected;
    };
    const Filled lists[] = {
        {"cboArrayType", -1, 4, "None"},    {"cboWAMagic", 0, 8, "Random"},  {"cboWAMagic", 5, 8, "Random"},
        {"cboMagicEq", 0, 2, "Random"},     {"cboMagicEq", 12, 2, "Random"}, {"cboStatGain", 0, 6, "Str"},
        {"cboStatGain", 5, 6, "Str"},       {"cboWealthCRMod", -1, 11, "0"}, {"cboHPType", -1, 6, "Normal"},
        {"cboStatType", -1, 3, "Heroic"},   {"cboStatOrder", 0, 6, "Str"},   {"cboStatOrder", 5, 6, "Cha"},
        {"cboDomainSelection", 1, -1, "Deity"},
    };
    for (const Filled& f : lists) {
        SCOPED_TRACE(QStringLiteral("%1(%2)").arg(QString::fromLatin1(f.name)).arg(f.index).toStdString());
        auto* combo = main->findControl<forms::ComboBox>(QString::fromLatin1(f.name), f.index);
        ASSERT_NE(combo, nullptr);
        if (f.count >= 0)
            EXPECT_EQ(combo->ListCount(), f.count);
        EXPECT_EQ(combo->Text(), QString::fromLatin1(f.selected));
    }
    EXPECT_EQ(main->findControl<forms::Label>(QStringLiteral("lblPoints"))->Caption(), QStringLiteral("0"));
}

TEST_F(LoadedMainWindow, EncounterNameFiltersAndAvailableEntriesAreSorted)
{
    for (const char* name : {"cboEDName", "cboEDEnv", "cboEDCon", "cboEDAction"})
        EXPECT_TRUE(main->findControl<forms::ComboBox>(QString::fromLatin1(name))->Sorted()) << name;
    for (const char* name : {"cboEDECL", "cboEDECS"})
        EXPECT_FALSE(main->findControl<forms::ComboBox>(QString::fromLatin1(name))->Sorted()) << name;
    EXPECT_TRUE(main->findControl<forms::ListBox>(QStringLiteral("aSDList"))->Sorted());
    EXPECT_FALSE(main->findControl<forms::ListBox>(QStringLiteral("nSDList"))->Sorted());
}

TEST_F(LoadedMainWindow, OptionControlsShowTheCompactRowFont)
{
    for (forms::Control* c : main->Controls()) {
        if (c->kind() != Combo && c->kind() != Check && c->kind() != Label)
            continue;
        SCOPED_TRACE(QStringLiteral("%1(%2)").arg(c->Name()).arg(c->Index()).toStdString());
        QList<QWidget*> shown{c->widget()};
        if (auto* box = qobject_cast<QComboBox*>(c->widget()))
            shown << box->view(); // the drop-down list too
        for (const QWidget* w : shown) {
            EXPECT_EQ(w->font().family(), QStringLiteral("Tahoma"));
            EXPECT_EQ(w->font().pixelSize(), 11);
        }
    }
}

TEST_F(LoadedMainWindow, TheNoticeStaysReadableAboveTheListOfCharacters)
{
    auto& notice = *main->findControl<forms::Label>(QStringLiteral("QualityLabel"));
    auto& caption = *main->findControl<forms::Label>(QStringLiteral("lblGeneratedNPCs"));
    auto& list = *main->findControl<forms::ListBox>(QStringLiteral("StatBlockList"));
    const auto& view = *main->findControl<forms::TabStrip>(QStringLiteral("SSTab3"));
    const int row = notice.Height();
    const int captionTop = caption.Top(), listTop = list.Top(), listBottom = list.Top() + list.Height();

    // Every picked magic item the rules refused, in one notice.
    const QString refusals = QStringLiteral(
        "Robe of the Archmagi left out: the character casts no arcane spells; Monk's Belt left out: the character "
        "is no monk; Ring of Wizardry I left out: the character casts no arcane spells; Mantle of Faith left out: "
        "the character is NE; Bracers of Nimble Fingers left out: the character has no ranks in Sleight of Hand");
    const struct {
        QString text;
        bool shortened; // shows the lines that fit, the whole text in the tooltip
    } cases[] = {
        {QStringLiteral("Roadwarden Scout: no alignment fits both Roadwarden Scout and Fiendish/Paladin"), false},
        {refusals, false},
        {QStringList(12, refusals).join(QStringLiteral("; ")), true},
    };
    for (const auto& c : cases) {
        const std::string what = c.text.left(60).toStdString();
        notice.setVisible(true);
        notice.setCaption(c.text);
        QLabel* label = notice.label();
        EXPECT_EQ(label->height() < label->heightForWidth(label->width()), c.shortened) << what;
        EXPECT_EQ(QTextDocumentFragment::fromHtml(label->toolTip()).toRawText(), c.shortened ? c.text : QString())
            << what;
        EXPECT_EQ(notice.Caption(), c.text) << what;
        EXPECT_GE(caption.Top(), notice.Top() + notice.Height()) << "the list caption hides under: " << what;
        if (notice.Top() + notice.Height() > view.Top()) {
            EXPECT_GE(notice.Left() + label->contentsMargins().left() * forms::TwipsPerPixel, view.Left() + view.Width())
                << "the stat-block view hides the start of the lines beside it: " << what;
        }
        EXPECT_GE(list.Top(), caption.Top() + caption.Height()) << what;
        EXPECT_GE(list.Height(), 2 * row) << "the list keeps two rows: " << what;
        EXPECT_EQ(list.Top() + list.Height(), listBottom) << "the list keeps its bottom: " << what;

        notice.setVisible(false);
        EXPECT_EQ(caption.Top(), captionTop) << what;
        EXPECT_EQ(list.Top(), listTop) << what;
    }
}
