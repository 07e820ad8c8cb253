#include "core/script_objects/script_utility.h"

#include "core/files/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <cmath>

namespace {

const vbs::HostClass& utilityClass()
{
    static const vbs::HostClass cls =
        vbs::HostClass("Utility")
            .method("Pause", {{"Seconds", vbs::ParamType::Long}},
                vbs::on<Utility>([](Utility& u, vbs::HostArgs& a) { u.Pause(a.lng(0)); }))
            .method("WindowsVersion", {},
                vbs::on<Utility>([](Utility& u, vbs::HostArgs&) { return u.WindowsVersion(); }))
            .method("AppPath", {}, vbs::on<Utility>([](Utility& u, vbs::HostArgs&) { return u.AppPath(); }));
    return cls;
}

QString platformName(long platformId)
{
    switch (platformId) {
    case 1: return QStringLiteral("Windows95 ");
    case 2: return QStringLiteral("WindowsNT ");
    default: return QStringLiteral("Windows98 ");
    }
}

} // namespace

Utility::Utility(const OSVersionSource* source) : HostObject(utilityClass()), source_(source) {}

vb::Long Utility::pauseMilliseconds(vb::Long seconds, vb::Long startMs)
{
    // The wait is measured from the start instant, so it carries on across midnight.
    const long long startSecond = std::llround(startMs / 1000.0);
    return static_cast<vb::Long>(qMax(0LL, (startSecond + seconds) * 1000 - startMs));
}

void Utility::Pause(vb::Long seconds)
{
    const vb::Long wait = pauseMilliseconds(seconds, QTime::currentTime().msecsSinceStartOfDay());
    if (!QCoreApplication::instance()) {
        QThread::msleep(static_cast<unsigned long>(wait));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(wait, &loop, &QEventLoop::quit);
    loop.exec();
}

QString Utility::WindowsVersion() const
{
    const LinuxVersionSource running;
    const OSVersionRecord v = (source_ ? *source_ : static_cast<const OSVersionSource&>(running))
                                  .version()
                                  .value_or(OSVersionRecord{});
    return platformName(v.platformId) + QStringLiteral("%1.%2 Build %3").arg(v.major).arg(v.minor).arg(v.build);
}

QString Utility::AppPath() const { return QDir::cleanPath(paths::installFolder()); }
