#include "platform/components/component_use.h"

#include "platform/components/dll_reg.h"
#include "platform/vb/vb_error.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>
#include <exception>
#include <optional>

namespace {

constexpr int CannotCreateObject = 429;
constexpr int AutomationError = 440;

[[noreturn]] void refuse(const ComponentSpec& spec, const QString& why)
{
    throw vb::VbError(CannotCreateObject,
                      QStringLiteral("Component %1 not created: %2").arg(spec.fileName, why));
}

// The failure as a host-owned error, taken while the component is still loaded.
vb::VbError hostCopy(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const vb::VbError& e) {
        return vb::VbError(e.number(), ownedCopy(e.description()));
    } catch (const std::exception& e) {
        return vb::VbError(AutomationError, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return vb::VbError(AutomationError, vb::VbError::standardDescription(AutomationError));
    }
}

void checkMetadata(const ComponentSpec& spec, const QPluginLoader& loader)
{
    const QJsonObject meta = loader.metaData();
    if (meta.isEmpty())
        refuse(spec, QStringLiteral("not a component library"));
    if (meta.value(QStringLiteral("IID")).toString() != QLatin1String(spec.iid))
        refuse(spec, QStringLiteral("it offers %1").arg(meta.value(QStringLiteral("IID")).toString()));
    const QString cls = meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Class")).toString();
    if (cls.compare(spec.className, Qt::CaseInsensitive) != 0)
        refuse(spec, QStringLiteral("it provides class \"%1\", not \"%2\"").arg(cls, spec.className));
}

// Loads, runs and unloads; the failure of the run comes back, not thrown.
std::optional<vb::VbError> runLoaded(const ComponentSpec& spec, const QString& path,
                                     const std::function<void(QObject&)>& use)
{
    QPluginLoader loader(path);
    checkMetadata(spec, loader);
    QObject* root = loader.instance();
    if (!root)
        refuse(spec, loader.errorString());
    std::optional<vb::VbError> failure;
    try {
        use(*root);
    } catch (...) {
        failure = hostCopy(std::current_exception());
    }
    loader.unload();
    return failure;
}

// The component file: the canonical path when fileName, links resolved, is a
// regular file directly inside folder; empty otherwise.
QString componentFile(const QString& folder, const QString& fileName)
{
    const QString home = QFileInfo(folder).canonicalFilePath();
    const QFileInfo file(QFileInfo(QDir(folder), fileName).canonicalFilePath());
    if (home.isEmpty() || !file.exists() || !file.isFile() || file.path() != home)
        return {};
    return file.filePath();
}

} // namespace

QString ownedCopy(const QString& text) { return QString(text.constData(), text.size()); }

void useComponentObject(const ComponentSpec& spec, const std::function<void(QObject&)>& use)
{
    const QString path = componentFile(spec.folder, spec.fileName);
    if (path.isEmpty())
        refuse(spec, QStringLiteral("no such file in %1").arg(spec.folder));
    if (DLLReg().Register(path) == 3)
        refuse(spec, QStringLiteral("its registration did not end in time"));
    std::optional<vb::VbError> failure;
    try {
        failure = runLoaded(spec, path, use);
    } catch (...) {
        DLLReg().UnRegister(path);
        throw;
    }
    DLLReg().UnRegister(path);
    if (failure)
        throw *failure;
}
