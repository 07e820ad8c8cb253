// The operating-system description built from fixed version records.
#include "core/os_info.h"

#include <gtest/gtest.h>

namespace {
// The test sets these fields directly. An empty optional makes that query fail, and tablet is the
// value returned for the tablet check.
class FixedVersion : public OSVersionSource {
public:
    std::optional<OSVersionRecord> basic;
    std::optional<OSVersionRecordEx> extended;
    bool tablet = false;
    std::optional<OSVersionRecord> version() const override { return basic; }
    std::optional<OSVersionRecordEx> versionEx() const override { return extended; }
    bool tabletMetric() const override { return tablet; }
};

struct OsCase {
    const char* what;
    OSVersionRecord basic;
    std::optional<OSVersionRecordEx> extended;
    bool tablet;
    const char* name;
    const char* servicePack;
    const char* suite;
    const char* productType;
};
} // namespace

TEST(OSInfoTest, DescriptionsByVersionRecord)
{
    // In this record, the third and fourth values become the service pack text, here "Service Pack
    // 2.0", and the last value selects the product type.
    const OSVersionRecordEx xpTablet{5, 1, 2, 0, 0, 1};
    const OsCase cases[] = {
        {"later systems are unknown", {6, 1, 7601, 2, QString()}, OSVersionRecordEx{6, 1, 1, 0, 0x10, 1}, false,
         "Unknown OS Version 6.1", "", "", ""},
        {"95 with C", {4, 0, 950, 1, QStringLiteral(" c")}, std::nullopt, false, "Windows 95 OSR2", "", "", ""},
        {"95 plain", {4, 0, 950, 1, QString()}, std::nullopt, false, "Windows 95", "", "", ""},
        {"4.0 other platform", {4, 0, 1, 7, QString()}, std::nullopt, false, "Unknown OS Version 4.0 Platform 7", "", "", ""},
        {"98 SE", {4, 10, 2222, 1, QStringLiteral("A")}, std::nullopt, false, "Windows 98 SE", "", "", ""},
        {"98", {4, 10, 1998, 1, QString()}, std::nullopt, false, "Windows 98", "", "", ""},
        {"NT 3", {3, 51, 1057, 2, QString()}, std::nullopt, false, "Windows NT 3.51", "", "", ""},
        {"NT4 SP5 skips the extended step", {4, 0, 1381, 2, QStringLiteral("Service Pack 5")},
         OSVersionRecordEx{4, 0, 5, 0, 0, 1}, false, "Windows NT 4.0", "", "", ""},
        {"NT4 SP6a runs it", {4, 0, 1381, 2, QStringLiteral("Service Pack 6a")},
         OSVersionRecordEx{4, 0, 6, 0, 0, 1}, false, "Windows NT 4.0", "Service Pack 6.0", "", "Workstation"},
        {"NT4 SP10 sorts before 6", {4, 0, 1381, 2, QStringLiteral("Service Pack 10")},
         OSVersionRecordEx{4, 0, 10, 0, 0, 1}, false, "Windows NT 4.0", "", "", ""},
        {"XP tablet 2005", {5, 1, 2600, 2, QString()}, xpTablet, true, "Windows XP", "Service Pack 2.0", "",
         "Tablet PC 2005 Edition"},
        {"XP tablet", {5, 1, 2600, 2, QString()}, OSVersionRecordEx{5, 1, 1, 0, 0, 1}, true, "Windows XP",
         "Service Pack 1.0", "", "Tablet PC Edition"},
        {"XP home", {5, 1, 2600, 2, QString()}, OSVersionRecordEx{5, 1, 0, 0, 0x200, 1}, true, "Windows XP", "", "",
         "Home Edition"},
        {"terminal services only", {5, 0, 2195, 2, QString()}, OSVersionRecordEx{5, 0, 3, 0, 0x10, 3}, false,
         "Windows 2000", "Service Pack 3.0", "Terminal Services is installed ", "Server"},
        {"2003 datacenter", {5, 2, 3790, 2, QString()}, OSVersionRecordEx{5, 2, 0, 0, 0x80 | 0x2, 3}, false,
         "Windows .NET", "", "Datacenter Server is installed ", "DataCenter Server"},
        {"failing extended query", {5, 1, 2600, 2, QString()}, std::nullopt, false, "Windows XP", "", "", ""},
    };
    for (const OsCase& c : cases) {
        FixedVersion source;
        source.basic = c.basic;
        source.extended = c.extended;
        source.tablet = c.tablet;
        const clsOS os(source);
        EXPECT_EQ(os.OS_Name, QString::fromLatin1(c.name)) << c.what;
        EXPECT_EQ(os.OS_ServicePack, QString::fromLatin1(c.servicePack)) << c.what;
        EXPECT_EQ(os.OS_Suite, QString::fromLatin1(c.suite)) << c.what;
        EXPECT_EQ(os.OS_ProductType, QString::fromLatin1(c.productType)) << c.what;
    }
}

TEST(OSInfoTest, FailingQueryLeavesEverythingEmptyAndCsdLosesNuls)
{
    FixedVersion none;
    // With no basic record, no field gets a value.
    const clsOS empty(none);
    EXPECT_TRUE(empty.OS_Name.isEmpty() && empty.OS_Version.isEmpty() && empty.OS_Build.isEmpty());

    FixedVersion me;
    // The build number is shown in full as given, and the NULs after "x" are stripped from the
    // additional text.
    me.basic = OSVersionRecord{4, 90, 73010104, 1, QStringLiteral("x") + QChar(0) + QChar(0)};
    const clsOS os(me);
    EXPECT_EQ(os.OS_Name, QStringLiteral("Windows ME"));
    EXPECT_EQ(os.OS_Version, QStringLiteral("4.90"));
    EXPECT_EQ(os.OS_Build, QStringLiteral("73010104"));
    EXPECT_EQ(os.OS_Additional, QStringLiteral("x"));
}
