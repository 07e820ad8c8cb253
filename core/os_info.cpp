#include "core/os_info.h"

#include "platform/vb/vb_rules.h"

#include <QSysInfo>
#include <QVersionNumber>

namespace {
QString unknown(long major, long minor) { return QStringLiteral("Unknown OS Version %1.%2").arg(major).arg(minor); }

QString productName(const OSVersionRecord& v)
{
    const QString csd = v.csdVersion.toUpper();
    switch (v.major) {
    case 3:
        return v.platformId == 2 ? QStringLiteral("Windows NT 3.%1").arg(v.minor) : unknown(3, v.minor);
    case 4:
        if (v.minor == 0) {
            if (v.platformId == 1)
                return csd.contains(u'C') || csd.contains(u'B') ? QStringLiteral("Windows 95 OSR2") : QStringLiteral("Windows 95");
            if (v.platformId == 2)
                return QStringLiteral("Windows NT 4.0");
            return QStringLiteral("Unknown OS Version 4.0 Platform %1").arg(v.platformId);
        }
        if (v.minor == 10)
            return csd.contains(u'A') ? QStringLiteral("Windows 98 SE") : QStringLiteral("Windows 98");
        if (v.minor == 90)
            return QStringLiteral("Windows ME");
        return unknown(4, v.minor);
    case 5:
        switch (v.minor) {
        case 0: return QStringLiteral("Windows 2000");
        case 1: return QStringLiteral("Windows XP");
        case 2: return QStringLiteral("Windows .NET");
        default: return unknown(5, v.minor);
        }
    default:
        return unknown(v.major, v.minor);
    }
}

QString suites(int mask)
{
    static const std::pair<int, const char*> table[] = {
        {0x4, "Microsoft BackOffice components are installed ,"},
        {0x8, "Communications Server installed ,"},
        {0x80, "Datacenter Server is installed ,"},
        {0x40, "Embedded NT installed ,"},
        {0x100, "Single User ,"},
        {0x1, "Microsoft Small Business Server is installed ,"},
        {0x20, "Microsoft Small Business Server is installed with the restrictive client license in force ,"},
        {0x10, "Terminal Services is installed ,"},
    };
    QString text;
    for (const auto& [bit, description] : table) {
        if (mask & bit)
            text += QString::fromLatin1(description);
    }
    if (text.size() > 2)
        text.chop(1);
    return text;
}

QString serverName(int mask) { return mask & 0x2 ? QStringLiteral("Advanced Server") : QStringLiteral("Server"); }

QString productType(const OSVersionRecordEx& x, bool tablet)
{
    const int type = x.productType;
    if (type < 1 || type > 3)
        return {};
    if (type == 2 && (x.major == 4 || (x.major == 5 && x.minor <= 2)))
        return QStringLiteral("Domain Controller");
    if (x.major == 4)
        return type == 1 ? QStringLiteral("Workstation") : serverName(x.suiteMask);
    if (x.major != 5)
        return {};
    switch (x.minor) {
    case 0:
        return type == 1 ? QStringLiteral("Professional") : serverName(x.suiteMask);
    case 1:
        if (type == 3)
            return QStringLiteral("Server");
        if (x.suiteMask & 0x200)
            return QStringLiteral("Home Edition");
        if (tablet)
            return x.servicePackMajor == 2 ? QStringLiteral("Tablet PC 2005 Edition") : QStringLiteral("Tablet PC Edition");
        return QStringLiteral("Professional Edition");
    case 2:
        if (type == 1)
            return {};
        if (x.suiteMask & 0x80)
            return QStringLiteral("DataCenter Server");
        if (x.suiteMask & 0x2)
            return QStringLiteral("Enterprise Server");
        if (x.suiteMask & 0x400)
            return QStringLiteral("Web Server");
        return QStringLiteral("Server");
    default:
        return {};
    }
}
} // namespace

std::optional<OSVersionRecord> LinuxVersionSource::version() const
{
    const QVersionNumber kernel = QVersionNumber::fromString(QSysInfo::kernelVersion());
    if (kernel.isNull())
        return std::nullopt;
    return OSVersionRecord{kernel.majorVersion(), kernel.minorVersion(), kernel.microVersion(), 0, QString()};
}

clsOS::clsOS(const OSVersionSource& source) { GetOSVersionText(source); }

void clsOS::GetOSVersionText(const OSVersionSource& source)
{
    const std::optional<OSVersionRecord> v = source.version();
    if (!v)
        return;
    OS_Name = productName(*v);
    OS_Version = QStringLiteral("%1.%2").arg(v->major).arg(v->minor);
    OS_Build = QString::number(v->build);
    OS_Additional = QString(v->csdVersion).remove(QChar(0));

    const bool nt4Sp6 = OS_Name == QStringLiteral("Windows NT 4.0")
        && vb::Trim(OS_Additional).toUpper() >= QStringLiteral("SERVICE PACK 6");
    if (v->major != 5 && !nt4Sp6)
        return;
    const std::optional<OSVersionRecordEx> x = source.versionEx();
    if (!x)
        return;
    if (x->servicePackMajor > 0 || x->servicePackMinor > 0)
        OS_ServicePack = QStringLiteral("Service Pack %1.%2").arg(x->servicePackMajor).arg(x->servicePackMinor);
    OS_Suite = suites(x->suiteMask);
    OS_ProductType = productType(*x, source.tabletMetric());
}

clsOS& OSInfo()
{
    static clsOS info{LinuxVersionSource()};
    return info;
}
