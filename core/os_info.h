#pragma once
// The description of the operating system as texts (product name, version,
// build, service pack, suites, product type), built once from a version record.
// On Linux the record comes from the kernel version: a 6.1 kernel is described
// as "Unknown OS Version 6.1" with empty service-pack, suite and product texts.
#include <QString>
#include <memory>
#include <optional>

// What the system's version query answers.
struct OSVersionRecord {
    long major = 0;
    long minor = 0;
    long build = 0;
    long platformId = 0;
    QString csdVersion; // the service-pack text
};

// What the extended version query adds.
struct OSVersionRecordEx {
    long major = 0;
    long minor = 0;
    int servicePackMajor = 0; // 16-bit signed as reported
    int servicePackMinor = 0;
    int suiteMask = 0;
    int productType = 0; // 1 workstation, 2 domain controller, 3 server
};

class OSVersionSource {
public:
    virtual ~OSVersionSource() = default;
    virtual std::optional<OSVersionRecord> version() const = 0;
    virtual std::optional<OSVersionRecordEx> versionEx() const = 0;
    virtual bool tabletMetric() const = 0;
};

// The running Linux system: the kernel version, no extended record, no tablet.
class LinuxVersionSource : public OSVersionSource {
public:
    std::optional<OSVersionRecord> version() const override;
    std::optional<OSVersionRecordEx> versionEx() const override { return std::nullopt; }
    bool tabletMetric() const override { return false; }
};

class clsOS {
public:
    explicit clsOS(const OSVersionSource& source);

    QString OS_Name;
    QString OS_Version;
    QString OS_Build;
    QString OS_Additional;
    QString OS_ServicePack;
    QString OS_Suite;
    QString OS_ProductType;

private:
    void GetOSVersionText(const OSVersionSource& source);
};

// The program's one description, created on first use from the running system.
clsOS& OSInfo();
