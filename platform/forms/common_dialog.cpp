#include "platform/forms/common_dialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QPageSetupDialog>
#include <QPalette>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

namespace forms {

namespace {
DialogBackend*& installed()
{
    static DialogBackend* backend = nullptr;
    return backend;
}

QString qtFilter(const FilterPair& pair) { return pair.description + QStringLiteral(" (") + pair.pattern + u')'; }

long toColorRef(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }
QColor fromColorRef(long ref) { return QColor(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF); }
} // namespace

std::vector<FilterPair> ParseFilter(const QString& filter)
{
    const QStringList parts = filter.split(QRegularExpression(QStringLiteral("[:|]")));
    std::vector<FilterPair> pairs;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        pairs.push_back({parts[i], parts[i + 1]});
    return pairs;
}

DialogBackend& dialogBackend()
{
    static QtDialogBackend qt;
    return installed() ? *installed() : qt;
}

void setDialogBackend(DialogBackend* backend) { installed() = backend; }

auto QtDialogBackend::file(const FileRequest& request) -> std::optional<FileAnswer>
{
    QFileDialog dialog(request.owner, request.title, request.initDir);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile
                                    : request.multiSelect ? QFileDialog::ExistingFiles
                                    : request.mustExist   ? QFileDialog::ExistingFile
                                                          : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    QStringList filters;
    for (const FilterPair& pair : request.filters)
        filters << qtFilter(pair);
    dialog.setNameFilters(filters);
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.filterIndex - 1]);
    dialog.setDefaultSuffix(request.defaultExt);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FileAnswer{dialog.selectedFiles(), static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

std::optional<QColor> QtDialogBackend::color(const QColor& initial, bool, QWidget* owner)
{
    const QColor chosen = QColorDialog::getColor(initial, owner);
    return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
}

std::optional<QFont> QtDialogBackend::font(const QFont& initial, QWidget* owner)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, owner);
    return ok ? std::optional<QFont>(chosen) : std::nullopt;
}

auto QtDialogBackend::print(const PrintRequest& request) -> std::optional<PrintAnswer>
{
    QPrinter printer;
    QPrintDialog dialog(&printer, request.owner);
    QAbstractPrintDialog::PrintDialogOptions options = dialog.options();
    options.setFlag(QAbstractPrintDialog::PrintToFile, request.printToFileAllowed);
    options.setFlag(QAbstractPrintDialog::PrintPageRange, !request.disablePageNumbers);
    options.setFlag(QAbstractPrintDialog::PrintSelection, !request.disableSelection);
    dialog.setOptions(options);
    if (request.printRange == 1)
        dialog.setPrintRange(QAbstractPrintDialog::PageRange);
    if (request.fromPage > 0)
        dialog.setFromTo(request.fromPage, request.toPage);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    PrintAnswer answer;
    answer.printerName = printer.printerName();
    answer.printRange = dialog.printRange() == QAbstractPrintDialog::PageRange ? 1
                      : dialog.printRange() == QAbstractPrintDialog::Selection ? 2
                                                                              : 0;
    answer.fromPage = dialog.fromPage();
    answer.toPage = dialog.toPage();
    answer.copies = printer.copyCount();
    answer.collate = printer.collateCopies();
    answer.outputFileName = printer.outputFileName();
    answer.printToFile = !answer.outputFileName.isEmpty();
    return answer;
}

std::optional<std::array<double, 4>> QtDialogBackend::pageSetup(QWidget* owner)
{
    QPrinter printer;
    QPageSetupDialog dialog(&printer, owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QMarginsF m = printer.pageLayout().margins(QPageLayout::Millimeter);
    return std::array<double, 4>{m.left(), m.top(), m.right(), m.bottom()};
}

bool CDLG::fileDialog(DialogBackend::FileRequest request, QString& FileName, QString& FileTitle, QString& Filter,
                      long& FilterIndex, long& flags, long cancelIndex)
{
    request.fileName = FileName;
    request.filters = ParseFilter(Filter);
    request.filterIndex = static_cast<int>(FilterIndex);
    const std::optional<DialogBackend::FileAnswer> answer = dialogBackend().file(request);
    apiReturn_ = answer ? 1 : 0;
    if (!answer) {
        FileName.clear();
        FileTitle.clear();
        Filter.clear();
        flags = 0;
        FilterIndex = cancelIndex;
        return false;
    }
    // Several files chosen: the folder comes back, as the single-buffer dialog gives it.
    FileName = answer->files.size() > 1 ? QFileInfo(answer->files.first()).path() : answer->files.first();
    FileTitle = VBGetFileTitle(FileName);
    FilterIndex = answer->filterIndex;
    const int chosen = answer->filterIndex - 1;
    Filter = chosen >= 0 && chosen < static_cast<int>(request.filters.size())
        ? request.filters[chosen].description + QChar(0) + request.filters[chosen].pattern
        : QString();
    return true;
}

bool CDLG::VBGetOpenFileName(QString& FileName, QString& FileTitle, bool FileMustExist, bool MultiSelect, bool&,
                             bool, QString& Filter, long& FilterIndex, const QString& InitDir,
                             const QString& DlgTitle, const QString& DefaultExt, QWidget* Owner, long& flags)
{
    DialogBackend::FileRequest request;
    request.mustExist = FileMustExist;
    request.multiSelect = MultiSelect;
    request.initDir = InitDir;
    request.title = DlgTitle;
    request.defaultExt = DefaultExt;
    request.owner = Owner;
    return fileDialog(request, FileName, FileTitle, Filter, FilterIndex, flags, -1);
}

bool CDLG::VBGetSaveFileName(QString& FileName, QString& FileTitle, bool OverWritePrompt, QString& Filter,
                             long& FilterIndex, const QString& InitDir, const QString& DlgTitle,
                             const QString& DefaultExt, QWidget* Owner, long& flags)
{
    DialogBackend::FileRequest request;
    request.save = true;
    request.overwritePrompt = OverWritePrompt;
    request.initDir = InitDir;
    request.title = DlgTitle;
    request.defaultExt = DefaultExt;
    request.owner = Owner;
    return fileDialog(request, FileName, FileTitle, Filter, FilterIndex, flags, 0);
}

QString CDLG::VBGetFileTitle(const QString& sFile) const
{
    QString name = sFile;
    name.replace(u'\\', u'/');
    return QFileInfo(name).fileName();
}

long CDLG::CustomColor(int i)
{
    if (!customColors_) {
        customColors_.emplace();
        for (int k = 0; k < 16; ++k)
            (*customColors_)[k] = toColorRef(QColorDialog::customColor(k));
    }
    return i >= 0 && i < 16 ? (*customColors_)[i] : -1;
}

void CDLG::setCustomColor(int i, long value)
{
    CustomColor(0);
    if (i >= 0 && i < 16)
        (*customColors_)[i] = value;
}

bool CDLG::VBChooseColor(long& Color, bool FullOpen, QWidget* Owner)
{
    for (int k = 0; k < 16; ++k)
        QColorDialog::setCustomColor(k, fromColorRef(CustomColor(k)));
    const std::optional<QColor> chosen = dialogBackend().color(fromColorRef(Color), FullOpen, Owner);
    apiReturn_ = chosen ? 1 : 0;
    for (int k = 0; k < 16; ++k)
        (*customColors_)[k] = toColorRef(QColorDialog::customColor(k));
    Color = chosen ? toColorRef(*chosen) : -1;
    return chosen.has_value();
}

bool CDLG::VBChooseFont(QFont& CurFont, QWidget* Owner)
{
    const std::optional<QFont> chosen = dialogBackend().font(CurFont, Owner);
    apiReturn_ = chosen ? 1 : 0;
    if (chosen)
        CurFont = *chosen;
    return chosen.has_value();
}

bool CDLG::VBPrintDlg(int& PrintRange, bool DisablePageNumbers, int& FromPage, int& ToPage, bool DisableSelection,
                      int& Copies, bool ShowPrintToFile, bool DisablePrintToFile, bool& PrintToFile, bool& Collate,
                      QWidget* Owner)
{
    DialogBackend::PrintRequest request;
    request.printRange = PrintRange;
    request.fromPage = FromPage;
    request.toPage = ToPage;
    request.disablePageNumbers = DisablePageNumbers;
    request.disableSelection = DisableSelection;
    request.printToFileAllowed = ShowPrintToFile && !DisablePrintToFile;
    request.owner = Owner;
    const std::optional<DialogBackend::PrintAnswer> answer = dialogBackend().print(request);
    apiReturn_ = answer ? 1 : 0;
    if (!answer)
        return false;
    SelectedPrinterName = answer->printerName;
    SelectedOutputFile = answer->outputFileName;
    PrintRange = answer->printRange;
    FromPage = answer->fromPage;
    ToPage = answer->toPage;
    Copies = answer->copies;
    Collate = answer->collate;
    PrintToFile = answer->printToFile;
    return true;
}

bool CDLG::VBPageSetupDlg2(QWidget* Owner, double& LeftMargin, double& TopMargin, double& RightMargin,
                           double& BottomMargin, int Units)
{
    const std::optional<std::array<double, 4>> margins = dialogBackend().pageSetup(Owner);
    if (!margins)
        return false;
    const double perUnit = Units == 0 ? 25.4 : 1.0;
    LeftMargin = (*margins)[0] / perUnit;
    TopMargin = (*margins)[1] / perUnit;
    RightMargin = (*margins)[2] / perUnit;
    BottomMargin = (*margins)[3] / perUnit;
    return true;
}

} // namespace forms
