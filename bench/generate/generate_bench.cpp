// Time of one "Generate NPC" on the bundled rules: the median over runs of a
// level-1 fighter and of a level-20 wizard, and the time of 100 random
// characters generated one after another; then the median of the encounter
// tab's "Generate Encounter" with four creatures and of its Table Designer
// run of three. The main window is shown, as the program shows it; on a real
// display (QT_QPA_PLATFORM=xcb) the figures include its painting.
//   bench_generate [runs] [fighter|wizard]
// With a case named, only that case runs (for profiles of one case).
#include "app/program_services.h"
#include "core/message_box.h"
#include "core/npc_record.h"
#include "encounter/sync_ed.h"
#include "generation/generate_command.h"
#include "platform/forms/forms.h"
#include "startup/chooser/lifecycle.h"
#include "startup/main_window/frm_system_debug.h"
#include "startup/main_window/qx_main.h"
#include "tests/startup/install_folder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

// Message boxes answer OK at once, so an error report cannot stop a run.
class QuietBoxes : public msgbox::Presenter {
public:
    int show(const QString&, int, const QString&) override { return msgbox::OK; }
};

forms::ComboBox& combo(QXMain& main, const char* name, int index = -1)
{
    return *main.findControl<forms::ComboBox>(QString::fromLatin1(name), index);
}

// The entries of a list that name a trait (no dividers, no "Random").
QStringList listed(const forms::ComboBox& box)
{
    QStringList names;
    for (int i = 0; i < box.ListCount(); ++i) {
        const QString name = box.List(i);
        if (!name.isEmpty() && !name.startsWith(QLatin1String("--")) && name != QLatin1String("Random"))
            names << name;
    }
    return names;
}

double generateOnce(QXMain& main)
{
    QElapsedTimer timer;
    timer.start();
    cmdGenerateNPC_Click(main);
    QApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

double medianOf(int runs, const std::function<double()>& once)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(once());
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double medianOf(QXMain& main, const QString& className, const QString& level, int runs)
{
    combo(main, "cboClassSelection", 0).setText(className);
    combo(main, "cboClassLevel", 0).setText(level);
    return medianOf(runs, [&] { return generateOnce(main); });
}

double pressOnce(QXMain& main, const char* button)
{
    QElapsedTimer timer;
    timer.start();
    main.findControl<forms::CommandButton>(QString::fromLatin1(button))->press();
    QApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

// The bundled table entries "Caravan Master" and "Caravan Guards" (two
// guards) chosen on the Table Designer page: three characters a run.
void chooseTableEntries(QXMain& main)
{
    auto& available = *main.findControl<forms::ListBox>(QStringLiteral("aSDList"));
    for (const char* name : {"Caravan Master", "Caravan Guards"}) {
        for (int i = 0; i < available.ListCount(); ++i) {
            if (available.List(i) == QLatin1String(name))
                available.setListIndex(i);
        }
        main.findControl<forms::CommandButton>(QStringLiteral("cED1"))->press();
    }
    combo(main, "cboEDQ", 4).setText(QStringLiteral("2"));
}

int closeDown()
{
    QXMain::unload();
    frmSystemDebug::unload();
    msgbox::setPresenter(nullptr);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    InstallFolder install;
    install.addBundledRules();
    install.addBundledNameRules();
    Config.DefaultStatBlock = QStringLiteral("Standard");
    Config.MaxSpellLevel = 9; // as the bundled setting says
    installProgramServices();
    QuietBoxes boxes;
    msgbox::setPresenter(&boxes);
    lifecycle::setEndHandler([] {});
    QXMain& main = QXMain::load();
    main.show();
    QApplication::processEvents();
    // The rule files were copied a moment ago; files whose times have not
    // settled are read afresh on every run, as an installed program's are not.
    QThread::sleep(3);

    if (only.isEmpty() || only == u"fighter") {
        const double fighter = medianOf(main, QStringLiteral("Fighter"), QStringLiteral("1"), runs);
        std::printf("level-1 fighter: median %.1f ms over %d runs\n", fighter, runs);
    }
    if (only.isEmpty() || only == u"wizard") {
        const double wizard = medianOf(main, QStringLiteral("Wizard"), QStringLiteral("20"), runs);
        std::printf("level-20 wizard: median %.1f ms over %d runs\n", wizard, runs);
    }
    if (!only.isEmpty())
        return closeDown();

    // Race, class and level drawn from the window's own lists, the same
    // sequence every time.
    std::mt19937 draw(20);
    const QStringList races = listed(combo(main, "cboRaceSelection"));
    const QStringList classes = listed(combo(main, "cboClassSelection", 0));
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 100; ++i) {
        combo(main, "cboRaceSelection").setText(races[draw() % races.size()]);
        combo(main, "cboClassSelection", 0).setText(classes[draw() % classes.size()]);
        combo(main, "cboClassLevel", 0).setText(QString::number(1 + draw() % 20));
        cmdGenerateNPC_Click(main);
        QApplication::processEvents();
    }
    std::printf("100 random characters in a row: %.0f ms\n", timer.nsecsElapsed() / 1e6);

    SyncED(main, QString());
    combo(main, "cboEDName").setText(QStringLiteral("Roadside Bandits"));
    combo(main, "cboEDECS").setText(QStringLiteral("4"));
    const double encounter = medianOf(runs, [&] { return pressOnce(main, "cRunEncounter"); });
    std::printf("Generate Encounter, four creatures: median %.1f ms over %d runs\n", encounter, runs);
    chooseTableEntries(main);
    const double table = medianOf(runs, [&] { return pressOnce(main, "SD_Command"); });
    std::printf("Table Designer, three characters: median %.1f ms over %d runs\n", table, runs);
    return closeDown();
}
