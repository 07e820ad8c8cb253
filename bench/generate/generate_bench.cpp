// Time of one "Generate NPC" on the bundled rules: the median over runs of a
// level-1 fighter and of a level-20 wizard, and the time of 100 random
// characters generated one after another.
//   bench_generate [runs]
#include "app/program_services.h"
#include "core/message_box.h"
#include "core/npc_record.h"
#include "generation/generate_command.h"
#include "platform/forms/forms.h"
#include "startup/chooser/lifecycle.h"
#include "startup/main_window/frm_system_debug.h"
#include "startup/main_window/qx_main.h"
#include "tests/startup/install_folder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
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

double medianOf(QXMain& main, const QString& className, const QString& level, int runs)
{
    combo(main, "cboClassSelection", 0).setText(className);
    combo(main, "cboClassLevel", 0).setText(level);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(generateOnce(main));
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    InstallFolder install;
    install.addBundledRules();
    Config.DefaultStatBlock = QStringLiteral("Standard");
    Config.MaxSpellLevel = 9; // as the bundled setting says
    installProgramServices();
    QuietBoxes boxes;
    msgbox::setPresenter(&boxes);
    lifecycle::setEndHandler([] {});
    QXMain& main = QXMain::load();
    main.Form_Activate();

    const double fighter = medianOf(main, QStringLiteral("Fighter"), QStringLiteral("1"), runs);
    const double wizard = medianOf(main, QStringLiteral("Wizard"), QStringLiteral("20"), runs);
    std::printf("level-1 fighter: median %.1f ms over %d runs\n", fighter, runs);
    std::printf("level-20 wizard: median %.1f ms over %d runs\n", wizard, runs);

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

    QXMain::unload();
    frmSystemDebug::unload();
    msgbox::setPresenter(nullptr);
    return 0;
}
