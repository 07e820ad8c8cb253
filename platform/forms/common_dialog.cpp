/*
 * Shows the common dialogs for CDLG by turning its in/out arguments into backend requests, then
 * writing the answer back into those arguments. dialogBackend() picks the backend: the one
 * installed through setDialogBackend, else a static Qt one. Each dialog is shown while a
 * vbs::UserWait object is alive, and noteResult records APIReturn and ExtendedError from whether
 * an answer came back. Filter texts are parsed into description/pattern pairs on the way in.
 * Colours cross the boundary as packed &HBBGGRR references. The 16 custom colours are kept in an
 * array created on first use.
 */
#include "platform/forms/common_dialog.h"

#include "platform/forms/system_colors.h"
#include "platform/vbscript/run_limits.h"

#include <QColorDialog>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <cmath>

namespace forms {

namespace {
// One process-wide slot for the installed backend. As a function-local static it is null before
// any use, and returning a reference lets setDialogBackend write to it.
DialogBackend*& installed()
{
    static DialogBackend* backend = nullptr;
    return backend;
}

// Packs red into the low byte and blue into the third, so red 0x12, green 0x34, blue 0x56 gives
// 0x563412; fromColorRef undoes this and ignores any bits above the 24th.
long toColorRef(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }
QColor fromColorRef(long ref) { return QColor(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF); }

// A device name holds 31 characters and its terminating NUL.
constexpr int DeviceNameLength = 31;

// Applies the chosen printer settings; a setting the printer refuses is passed over.
void applySettings(QPrinter& printer, int copies, const DialogBackend::PrinterSettings& settings)
{
    // Orientation 2 means landscape and any other value means portrait.
    printer.setCopyCount(copies);
    printer.setPageOrientation(settings.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    // QPageSize::id maps the Windows paper number. An unknown number gives an invalid size, which
    // leaves the printer's page size unchanged; the resolution is set only for a positive quality.
    const QPageSize size(QPageSize::id(settings.paperSize));
    if (size.isValid())
        printer.setPageSize(size);
    if (settings.printQuality > 0)
        printer.setResolution(settings.printQuality);
}

// Returns the margin for side 0 to 3 (left, top, right, bottom) in the caller's units, rounded to
// whole thousandths of an inch or hundredths of a millimetre. Example: 25.4 mm is 2540 hundredths;
// with factor 1000 that becomes 2540 / 2.54 = 1000, so 1.0 inch, and with factor 100 it gives
// 25.4.
float marginIn(const DialogBackend::PageAnswer& page, int side, double factor)
{
    // The dialog answers in millimetres; factor is 1000 a inch or 100 a millimetre.
    const double hundredthsOfMm = page.margins[static_cast<std::size_t>(side)] * 100;
    const double units = factor == 1000 ? std::round(hundredthsOfMm / 2.54) : std::round(hundredthsOfMm);
    return static_cast<float>(units / factor);
}
} // namespace

// Splits at every ":" or "|" and pairs the parts in order, so "Text|*.txt|All|*.*" gives (Text,
// *.txt) and (All, *.*). An odd last part is dropped, and an empty filter gives no pairs.
std::vector<FilterPair> ParseFilter(const QString& filter)
{
    const QStringList parts = filter.split(QRegularExpression(QStringLiteral("[:|]")));
    std::vector<FilterPair> pairs;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        pairs.push_back({parts[i], parts[i + 1]});
    return pairs;
}

QString QtNameFilter(const FilterPair& pair)
{
    // Example: pattern "*.txt;*.log" with description "Text" gives "Text (*.txt *.log)", while a
    // description already reading "Text (*.txt *.log)" comes back trimmed and otherwise unchanged.
    const QString patterns = QString(pair.pattern).replace(u';', u' ');
    const QString shown = QStringLiteral("(") + patterns + u')';
    if (pair.description.trimmed().endsWith(shown))
        return pair.description.trimmed();
    return pair.description + u' ' + shown;
}

// The Qt backend is built on the first call and lives for the rest of the process; it is used
// whenever no backend is installed.
DialogBackend& dialogBackend()
{
    static QtDialogBackend qt;
    return installed() ? *installed() : qt;
}

void setDialogBackend(DialogBackend* backend) { installed() = backend; }

// APIReturn is 1 after an answer and 0 otherwise. The backend's failure code is read only when
// there was no answer, so a plain cancel leaves 0 and a dialog that could not be shown leaves its
// code.
void CDLG::noteResult(bool answered)
{
    apiReturn_ = answered ? 1 : 0;
    extendedError_ = answered ? 0 : dialogBackend().failure();
}

// Shared by open and save. On a cancel it clears FileName, FileTitle, Filter and flags and sets
// FilterIndex to cancelIndex, which is -1 for open and 0 for save.
bool CDLG::fileDialog(DialogBackend::FileRequest request, QString& FileName, QString& FileTitle, QString& Filter,
                      long& FilterIndex, long& flags, long cancelIndex)
{
    apiReturn_ = extendedError_ = 0;
    request.fileName = FileName;
    request.filters = ParseFilter(Filter);
    request.filterIndex = static_cast<int>(FilterIndex);
    // The caller's flags are added to those the request already carries, except the hook and
    // template bits, since no dialog here is shown with a hook or template.
    request.flags |= flags & ~(dlg::OfnEnableHook | dlg::OfnEnableTemplate);
    // The wait object lasts until the function returns, so it covers both the dialog and the
    // writing back of its results.
    const vbs::UserWait wait;
    const std::optional<DialogBackend::FileAnswer> answer = dialogBackend().file(request);
    noteResult(answer.has_value());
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
    // A backend that returns no flags hands back the flags the dialog was shown with.
    flags = answer->flags.value_or(request.flags);
    FilterIndex = answer->filterIndex;
    // filterIndex counts from 1. An index of 0, or one past the list, gives an empty Filter;
    // otherwise Filter becomes the chosen pair joined by a NUL character.
    const int chosen = answer->filterIndex - 1;
    Filter = chosen >= 0 && chosen < static_cast<int>(request.filters.size())
        ? request.filters[chosen].description + QChar(0) + request.filters[chosen].pattern
        : QString();
    return true;
}

bool CDLG::VBGetOpenFileName(QString& FileName, QString& FileTitle, bool FileMustExist, bool MultiSelect,
                             bool& ReadOnly, bool HideReadOnly, QString& Filter, long& FilterIndex,
                             const QString& InitDir, const QString& DlgTitle, const QString& DefaultExt,
                             QWidget* Owner, long& flags, bool, QObject*)
{
    DialogBackend::FileRequest request;
    request.mustExist = FileMustExist;
    request.multiSelect = MultiSelect;
    request.initDir = InitDir;
    request.title = DlgTitle;
    request.defaultExt = DefaultExt;
    request.owner = Owner;
    request.flags = (FileMustExist ? dlg::OfnFileMustExist : 0) | (MultiSelect ? dlg::OfnAllowMultiSelect : 0)
                  | (ReadOnly ? dlg::OfnReadOnly : 0) | (HideReadOnly ? dlg::OfnHideReadOnly : 0);
    const bool chosen = fileDialog(request, FileName, FileTitle, Filter, FilterIndex, flags, -1);
    // ReadOnly is only ever set here, never cleared: it turns true when the returned flags carry
    // OfnReadOnly, and keeps its value on a cancel.
    if (chosen && (flags & dlg::OfnReadOnly))
        ReadOnly = true;
    return chosen;
}

bool CDLG::VBGetSaveFileName(QString& FileName, QString& FileTitle, bool OverWritePrompt, QString& Filter,
                             long& FilterIndex, const QString& InitDir, const QString& DlgTitle,
                             const QString& DefaultExt, QWidget* Owner, long& flags, bool, QObject*)
{
    DialogBackend::FileRequest request;
    request.save = true;
    request.overwritePrompt = OverWritePrompt;
    request.initDir = InitDir;
    request.title = DlgTitle;
    request.defaultExt = DefaultExt;
    request.owner = Owner;
    // A save dialog always hides the read-only box and adds the overwrite prompt only when asked.
    request.flags = (OverWritePrompt ? dlg::OfnOverwritePrompt : 0) | dlg::OfnHideReadOnly;
    return fileDialog(request, FileName, FileTitle, Filter, FilterIndex, flags, 0);
}

QString CDLG::VBGetFileTitle(const QString& sFIle) const
{
    // Backslashes become slashes first, so "C:\dir\a.txt" yields "a.txt" on any platform; a path
    // ending in a separator gives an empty name.
    QString name = sFIle;
    name.replace(u'\\', u'/');
    return QFileInfo(name).fileName();
}

long CDLG::CustomColor(int i)
{
    // The 16 slots are created on first use and filled from GetSysColor(0) to GetSysColor(15);
    // every later read or write goes to the same array.
    if (!customColors_) {
        customColors_.emplace();
        for (int k = 0; k < 16; ++k)
            (*customColors_)[k] = GetSysColor(k);
    }
    return i >= 0 && i < 16 ? (*customColors_)[i] : -1;
}

void CDLG::setCustomColor(int i, long iValue)
{
    // Called only so that the array exists, so a write that comes before any read still starts
    // from the system colours.
    CustomColor(0);
    if (i >= 0 && i < 16)
        (*customColors_)[i] = iValue;
}

bool CDLG::VBChooseColor(long& Color, bool, bool FullOpen, bool, QWidget* Owner, long, bool, QObject*)
{
    // Qt's custom colours are loaded from this object before the dialog is shown and copied back
    // afterwards, whether or not the user confirmed. The CustomColor calls in the first loop make
    // sure the array exists for the second.
    for (int k = 0; k < 16; ++k)
        QColorDialog::setCustomColor(k, fromColorRef(CustomColor(k)));
    const vbs::UserWait wait;
    const std::optional<QColor> chosen = dialogBackend().color(fromColorRef(Color), FullOpen, Owner);
    noteResult(chosen.has_value());
    for (int k = 0; k < 16; ++k)
        (*customColors_)[k] = toColorRef(QColorDialog::customColor(k));
    Color = chosen ? toColorRef(*chosen) : -1;
    return chosen.has_value();
}

bool CDLG::VBChooseFont(QFont& CurFont, long& PrinterDC, QWidget* Owner, long& Color, long MinSize, long MaxSize,
                        long& flags, bool, QObject*)
{
    // shown starts from the caller's flags, only gains bits apart from the hook, template and
    // apply bits removed below, and is what comes back in flags.
    long shown = flags;
    if (PrinterDC == -1)
        PrinterDC = 0;
    else
        shown |= dlg::CfPrinterFonts;
    // Screen fonts are added only when printer fonts are absent. A non-zero Color adds effects,
    // and either size limit adds CfLimitSize.
    if (!(shown & dlg::CfPrinterFonts))
        shown |= dlg::CfScreenFonts;
    if (Color != 0)
        shown |= dlg::CfEffects;
    if (MinSize != 0 || MaxSize != 0)
        shown |= dlg::CfLimitSize;
    shown = (shown & ~(dlg::CfEnableHook | dlg::CfEnableTemplate | dlg::CfApply)) | dlg::CfInitToLogFontStruct;

    const vbs::UserWait wait;
    std::optional<QFont> chosen = dialogBackend().font(CurFont, Owner);
    noteResult(chosen.has_value());
    if (!chosen)
        return false;
    // Both limits are checked against the size chosen before any change. For example, MinSize 8
    // with a 6-point choice gives 8, and a MaxSize of 0 sets no upper bound.
    if (shown & dlg::CfLimitSize) {
        const double size = chosen->pointSizeF();
        if (MinSize != 0 && size < MinSize)
            chosen->setPointSizeF(MinSize);
        if (MaxSize != 0 && size > MaxSize)
            chosen->setPointSizeF(MaxSize);
    }
    CurFont = *chosen;
    flags = shown;
    return true;
}

bool CDLG::VBPrintDlg(long& hdc, int& PrintRange, bool DisablePageNumbers, int& FromPage, int& ToPage,
                      bool DisableSelection, int& Copies, bool ShowPrintToFile, bool DisablePrintToFile,
                      bool& PrintToFile, bool& Collate, bool PreventWarning, QWidget* Owner, QPrinter* Printer,
                      long flags, bool, QObject*)
{
    apiReturn_ = extendedError_ = 0;
    // Print-to-file is hidden unless ShowPrintToFile is set, and device-mode copies and a returned
    // DC are always added. PrintRange 1 adds page numbers, 2 adds the selection, and any other
    // value adds neither.
    long shown = flags | (DisablePageNumbers ? dlg::PdNoPageNums : 0) | (DisableSelection ? dlg::PdNoSelection : 0)
               | (ShowPrintToFile ? 0 : dlg::PdHidePrintToFile) | (DisablePrintToFile ? dlg::PdDisablePrintToFile : 0)
               | (PrintToFile ? dlg::PdPrintToFile : 0) | (Collate ? dlg::PdCollate : 0)
               | (PreventWarning ? dlg::PdNoWarning : 0) | dlg::PdUseDevModeCopies | dlg::PdReturnDc;
    if (PrintRange == 1)
        shown |= dlg::PdPageNums;
    else if (PrintRange == 2)
        shown |= dlg::PdSelection;
    shown &= ~(dlg::PdEnablePrintHook | dlg::PdEnablePrintTemplate | dlg::PdEnableSetupHook
               | dlg::PdEnableSetupTemplate);

    DialogBackend::PrintRequest request;
    request.printRange = PrintRange;
    request.fromPage = FromPage;
    request.toPage = ToPage;
    request.disablePageNumbers = DisablePageNumbers;
    request.disableSelection = DisableSelection;
    // Printing into a file is offered only when the shown flags neither hide nor disable it.
    request.printToFileAllowed = !(shown & (dlg::PdHidePrintToFile | dlg::PdDisablePrintToFile));
    request.owner = Owner;
    request.flags = shown;
    const vbs::UserWait wait;
    const std::optional<DialogBackend::PrintAnswer> answer = dialogBackend().print(request);
    noteResult(answer.has_value());
    if (!answer)
        return false;
    hdc = 0;
    PrintRange = answer->printRange;
    FromPage = answer->fromPage;
    ToPage = answer->toPage;
    PrintToFile = answer->printToFile;
    Collate = answer->collate;
    Copies = answer->copies;
    SelectedOutputFile = answer->outputFileName;
    SelectedPrinterName.clear();
    // Only the first 31 characters of the chosen name take part, and the first listed printer
    // whose whole name starts that text wins. So with "Office" listed before "Office Laser" and
    // "Office Laser" chosen, the result is "Office".
    const QString device = answer->printerName.left(DeviceNameLength);
    for (const QString& name : dialogBackend().printerNames()) {
        if (device.left(name.size()) == name) {
            SelectedPrinterName = name;
            break;
        }
    }
    // The Copies passed here is the answer's count, already written back above.
    if (Printer)
        applySettings(*Printer, Copies, answer->settings);
    return true;
}

bool CDLG::VBPageSetupDlg2(QWidget* Owner, bool, bool, bool, bool, float& LeftMargin, float& MinLeftMargin,
                           float& RightMargin, float& MinRightMargin, float& TopMargin, float& MinTopMargin,
                           float& BottomMargin, float& MinBottomMargin, int& PaperSize, int& Orientation,
                           int& PrintQuality, int Units, QPrinter* Printer, long, bool, QObject*)
{
    apiReturn_ = extendedError_ = 0;
    // Example: with inches a MinLeftMargin of 0.12345 becomes round(123.45) / 1000 = 0.123.
    const double factor = Units == 0 ? 1000 : 100;
    const auto whole = [factor](float& margin) { margin = static_cast<float>(std::round(margin * factor) / factor); };
    for (float* margin : {&MinLeftMargin, &MinTopMargin, &MinRightMargin, &MinBottomMargin})
        whole(*margin);
    const vbs::UserWait wait;
    const std::optional<DialogBackend::PageAnswer> page = dialogBackend().pageSetup(Owner);
    // On a cancel the four margins, paper size, orientation and quality keep their values; only
    // the smallest margins have been rounded.
    if (!page)
        return false;
    LeftMargin = marginIn(*page, 0, factor);
    TopMargin = marginIn(*page, 1, factor);
    RightMargin = marginIn(*page, 2, factor);
    BottomMargin = marginIn(*page, 3, factor);
    PaperSize = page->settings.paperSize;
    Orientation = page->settings.orientation;
    PrintQuality = page->settings.printQuality;
    // The printer keeps its own copy count; only orientation, paper size and quality follow the
    // page set-up.
    if (Printer)
        applySettings(*Printer, Printer->copyCount(), page->settings);
    return true;
}

bool CDLG::VBPageSetupDlg(QWidget* Owner, bool DisableMargins, bool DisableOrientation, bool DisablePaper,
                          bool DisablePrinter, long& LeftMargin, long& MinLeftMargin, long& RightMargin,
                          long& MinRightMargin, long& TopMargin, long& MinTopMargin, long& BottomMargin,
                          long& MinBottomMargin, int& PaperSize, int& Orientation, int& PrintQuality, int Units,
                          QPrinter* Printer, long flags, bool Hook, QObject* EventSink)
{
    // All eight float margins start at 0, so the values held by the long arguments never reach the
    // dialog.
    std::array<float, 8> margins{};
    const bool confirmed = VBPageSetupDlg2(Owner, DisableMargins, DisableOrientation, DisablePaper, DisablePrinter,
                                           margins[0], margins[1], margins[2], margins[3], margins[4], margins[5],
                                           margins[6], margins[7], PaperSize, Orientation, PrintQuality, Units,
                                           Printer, flags, Hook, EventSink);
    long* const out[] = {&LeftMargin, &MinLeftMargin, &RightMargin, &MinRightMargin,
                         &TopMargin,  &MinTopMargin,  &BottomMargin, &MinBottomMargin};
    // Each result is rounded to the nearest whole number with halves away from zero, so 0.75 inch
    // comes back as 1. After a cancel all eight come back 0.
    for (std::size_t i = 0; i < margins.size(); ++i)
        *out[i] = std::lround(margins[i]);
    return confirmed;
}

vb::Variant CDLG::DialogHook(long, long, long, long) const { return vb::Variant(); }

} // namespace forms
