#include "platform/forms/forms.h"
#include "startup/main_window/main_window_panels.h"
#include "startup/main_window/panel_helpers.h"

namespace {
constexpr int QuestionSpacing = 300;

int questionTop(int row) { return 120 + row * QuestionSpacing; }

// Question row i of the encounter questions: label and answers, hidden until a question fills them.
void addQuestion(forms::Form& w, QWidget* page, int i, int left, int labelWidth, int listWidth)
{
    const int top = questionTop(i % 4);
    panel::label(w, QStringLiteral("lEDQ"), i, page, QStringLiteral("Q #%1").arg(i % 4 + 1), left, top, labelWidth)
        .setVisible(false);
    panel::place<forms::ComboBox>(w, QStringLiteral("cboEDQ"), page, i, left + labelWidth, top, listWidth,
                                  panel::RowHeight)
        .setVisible(false);
}

// "Random Encounter": the six filters beside their captions, questions 0 to 3 and the command.
void addRandomEncounter(forms::Form& w, QWidget* page)
{
    struct Filter {
        const char* caption;
        const char* list;
    };
    constexpr Filter Filters[] = {{"Name", "cboEDName"},         {"Environment", "cboEDEnv"},
                                  {"Conditions", "cboEDCon"},    {"Action", "cboEDAction"},
                                  {"EC Level", "cboEDECL"},      {"EC Size", "cboEDECS"}};
    for (int i = 0; i < 6; ++i) {
        const int left = i < 3 ? 120 : 3240;
        const int labelWidth = i < 3 ? 1140 : 1020;
        const int listWidth = i < 3 ? 1860 : 1380;
        panel::label(w, QStringLiteral("lED"), i, page, QString::fromLatin1(Filters[i].caption), left, questionTop(i % 3),
                     labelWidth);
        auto& list = panel::place<forms::ComboBox>(w, QString::fromLatin1(Filters[i].list), page, -1, left + labelWidth,
                                                   questionTop(i % 3), listWidth, panel::RowHeight);
        list.setSorted(i < 4); // type, environment, condition and activity
    }
    for (int i = 0; i < 4; ++i)
        addQuestion(w, page, i, 5700, 1500, 1680);
    panel::button(w, QStringLiteral("cRunEncounter"), -1, page, QStringLiteral("Generate Encounter"), 120, 1080, 2760,
                  375);
}

// "Design Encounter": four element rows of an element, its count and two questions.
void addDesignEncounter(forms::Form& w, QWidget* page)
{
    for (int row = 0; row < 4; ++row) {
        const QString prefix = QStringLiteral("e%1").arg(row + 1);
        const QString labels = prefix + QStringLiteral("Label");
        const QString lists = prefix + QStringLiteral("Cbo");
        const int top = questionTop(row);
        panel::label(w, labels, 0, page, QStringLiteral("Element #%1").arg(row + 1), 120, top, 1110);
        panel::place<forms::ComboBox>(w, lists, page, 0, 1230, top, 1950, panel::RowHeight);
        panel::label(w, labels, 1, page, QStringLiteral("#"), 3240, top, 240);
        panel::place<forms::ComboBox>(w, lists, page, 1, 3480, top, 600, panel::RowHeight);
        for (int q = 2; q <= 3; ++q) {
            const int left = 4200 + (q - 2) * 2220;
            panel::label(w, labels, q, page, QStringLiteral("Q #%1").arg(q - 1), left, top, 900).setVisible(false);
            panel::place<forms::ComboBox>(w, lists, page, q, left + 900, top, 1260, panel::RowHeight)
                .setVisible(false);
        }
    }
    panel::button(w, QStringLiteral("DE_Command"), -1, page, QStringLiteral("Generate Encounter"), 120, 1380, 2760,
                  375);
}

// "Table Designer": available and chosen entries, the list buttons, the notice,
// questions 4 to 7 and the command.
void addTableDesigner(forms::Form& w, QWidget* page)
{
    panel::place<forms::ListBox>(w, QStringLiteral("aSDList"), page, -1, 120, 120, 2400, 1320).setSorted(true);
    const QStringList captions = {QStringLiteral(">>"), QStringLiteral("<<"), QStringLiteral("Up"),
                                  QStringLiteral("Down"), QStringLiteral("Clear")};
    for (int i = 0; i < captions.size(); ++i)
        panel::button(w, QStringLiteral("cED%1").arg(i + 1), -1, page, captions[i], 2640, 120 + i * 270, 600, 255);
    panel::place<forms::ListBox>(w, QStringLiteral("nSDList"), page, -1, 3360, 120, 2400, 1320);
    panel::place<forms::Label>(w, QStringLiteral("EDWarning"), page, -1, 120, 1500, 5640, panel::RowHeight);
    for (int i = 4; i < 8; ++i)
        addQuestion(w, page, i, 5880, 900, 2100);
    panel::button(w, QStringLiteral("SD_Command"), -1, page, QStringLiteral("Generate"), 5880, 1380, 1200, 375);
}
} // namespace

void AddEncounterPanel(forms::Form& w, QWidget* page)
{
    auto& bar = w.add<forms::ProgressBar>(QStringLiteral("EDProg"), page);
    bar.Move(120, 60, 9000, 240);
    bar.setVisible(false);
    auto& tabs = panel::compact(w.add<forms::TabStrip>(QStringLiteral("EDTab"), page, -1, 3));
    tabs.Move(120, 360, 9000, 2175);
    tabs.setTabCaption(0, QStringLiteral("Random Encounter"));
    tabs.setTabCaption(1, QStringLiteral("Design Encounter"));
    tabs.setTabCaption(2, QStringLiteral("Table Designer"));
    addRandomEncounter(w, tabs.page(0));
    addDesignEncounter(w, tabs.page(1));
    addTableDesigner(w, tabs.page(2));
}
