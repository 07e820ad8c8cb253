#pragma once
// The common dialogs (open, save, colour, font, print, page set-up, file title)
// with the argument and result rules the program's commands rely on. The
// dialogs themselves come from a backend: Qt's dialogs, or a test double.
#include "platform/vb/variant.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class QObject;
class QPrinter;
class QWidget;

namespace forms {

// Flag bits of the dialogs, as the flags arguments carry them.
namespace dlg {
constexpr long OfnReadOnly = 0x1, OfnOverwritePrompt = 0x2, OfnHideReadOnly = 0x4, OfnEnableHook = 0x20,
               OfnEnableTemplate = 0x40, OfnAllowMultiSelect = 0x200, OfnFileMustExist = 0x1000;
constexpr long CcFullOpen = 0x2, CcPreventFullOpen = 0x4, CcSolidColor = 0x80, CcAnyColor = 0x100, CcRgbInit = 0x1;
constexpr long CfScreenFonts = 0x1, CfPrinterFonts = 0x2, CfEnableHook = 0x8, CfEnableTemplate = 0x10,
               CfInitToLogFontStruct = 0x40, CfEffects = 0x100, CfApply = 0x200, CfLimitSize = 0x2000;
constexpr long PdSelection = 0x1, PdPageNums = 0x2, PdNoSelection = 0x4, PdNoPageNums = 0x8, PdCollate = 0x10,
               PdPrintToFile = 0x20, PdNoWarning = 0x80, PdReturnDc = 0x100, PdEnablePrintHook = 0x1000,
               PdEnableSetupHook = 0x2000, PdEnablePrintTemplate = 0x4000, PdEnableSetupTemplate = 0x8000,
               PdUseDevModeCopies = 0x40000, PdDisablePrintToFile = 0x80000, PdHidePrintToFile = 0x100000;
// The extended error of a dialog that could not be shown at all.
constexpr long CderrDialogFailure = 0xFFFF;
} // namespace dlg

// A filter text "Description|*.ext" or "A:*.a|B:*.b" as description/pattern pairs.
struct FilterPair {
    QString description;
    QString pattern;
};
std::vector<FilterPair> ParseFilter(const QString& filter);
// The pair as Qt's file dialog takes it, "Description (*.a *.b)": patterns
// apart by ";" stand apart by blanks, and a description that already ends in
// its patterns is not given them twice.
QString QtNameFilter(const FilterPair& pair);

class DialogBackend {
public:
    struct FileRequest {
        bool save = false;
        QString fileName;
        std::vector<FilterPair> filters;
        int filterIndex = 1; // from 1
        QString initDir;
        QString title;
        QString defaultExt;
        bool mustExist = false;
        bool multiSelect = false;
        bool overwritePrompt = false;
        QWidget* owner = nullptr;
        long flags = 0; // everything the dialog is shown with
    };
    struct FileAnswer {
        QStringList files;
        int filterIndex = 1;
        std::optional<long> flags; // the flags the dialog returns; none: those it was shown with
    };
    struct PrintRequest {
        int printRange = 0; // 0 all, 1 pages, 2 selection
        int fromPage = 0;
        int toPage = 0;
        bool disablePageNumbers = false;
        bool disableSelection = false;
        bool printToFileAllowed = true;
        QWidget* owner = nullptr;
        long flags = 0;
    };
    // What the chosen printer's settings say (orientation 1 portrait, 2
    // landscape; paper size the Windows paper number; print quality in dots
    // per inch).
    struct PrinterSettings {
        int orientation = 1;
        int paperSize = 9; // A4
        int printQuality = 0;
    };
    struct PrintAnswer {
        QString printerName;
        int printRange = 0;
        int fromPage = 0;
        int toPage = 0;
        int copies = 1;
        bool collate = false;
        bool printToFile = false;
        QString outputFileName; // set when the user chose to print into a file (PDF)
        PrinterSettings settings;
    };
    struct PageAnswer {
        std::array<double, 4> margins{}; // millimetres: left, top, right, bottom
        PrinterSettings settings;
    };

    virtual ~DialogBackend() = default;
    virtual std::optional<FileAnswer> file(const FileRequest& request) = 0;
    virtual std::optional<QColor> color(const QColor& initial, bool fullOpen, QWidget* owner) = 0;
    virtual std::optional<QFont> font(const QFont& initial, QWidget* owner) = 0;
    virtual std::optional<PrintAnswer> print(const PrintRequest& request) = 0;
    virtual std::optional<PageAnswer> pageSetup(QWidget* owner) = 0;
    // Why the last dialog gave no answer: 0 when the user cancelled it.
    virtual long failure() const { return 0; }
    // The printers the user can choose from, in their order.
    virtual QStringList printerNames() const;
};

// Qt's own dialogs. Without a widget application no dialog can be shown:
// each then fails with dlg::CderrDialogFailure.
class QtDialogBackend : public DialogBackend {
public:
    std::optional<FileAnswer> file(const FileRequest& request) override;
    std::optional<QColor> color(const QColor& initial, bool fullOpen, QWidget* owner) override;
    std::optional<QFont> font(const QFont& initial, QWidget* owner) override;
    std::optional<PrintAnswer> print(const PrintRequest& request) override;
    std::optional<PageAnswer> pageSetup(QWidget* owner) override;
    long failure() const override { return failure_; }

private:
    bool canShow();
    long failure_ = 0;
};

DialogBackend& dialogBackend();
// Replaces the backend (not owned); nullptr restores Qt's dialogs.
void setDialogBackend(DialogBackend* backend);

// One set of dialogs for one command. Results come back through the in/out
// arguments; the return value is true when the user confirmed. Owner nullptr
// stands for no owner window. Hook and EventSink are accepted and not used.
class CDLG {
public:
    long APIReturn() const { return apiReturn_; }
    // The reason the last dialog failed; 0 after a confirmed or cancelled one.
    long ExtendedError() const { return extendedError_; }
    // After VBPrintDlg: the first listed printer whose name starts the chosen
    // printer's name (as far as the 31 characters a device name holds), else empty.
    QString SelectedPrinterName;
    // After VBPrintDlg: the file chosen for printing into a file (PDF), else empty.
    QString SelectedOutputFile;

    bool VBGetOpenFileName(QString& FileName, QString& FileTitle, bool FileMustExist, bool MultiSelect,
                           bool& ReadOnly, bool HideReadOnly, QString& Filter, long& FilterIndex,
                           const QString& InitDir, const QString& DlgTitle, const QString& DefaultExt,
                           QWidget* Owner, long& flags, bool Hook = false, QObject* EventSink = nullptr);
    bool VBGetSaveFileName(QString& FileName, QString& FileTitle, bool OverWritePrompt, QString& Filter,
                           long& FilterIndex, const QString& InitDir, const QString& DlgTitle,
                           const QString& DefaultExt, QWidget* Owner, long& flags, bool Hook = false,
                           QObject* EventSink = nullptr);
    // The file's name without its folder; empty for a path that names no file.
    QString VBGetFileTitle(const QString& sFIle) const;

    // Colours are colour references (&HBBGGRR); -1 after a cancel.
    bool VBChooseColor(long& Color, bool AnyColor = true, bool FullOpen = false, bool DisableFullOpen = false,
                       QWidget* Owner = nullptr, long flags = 0, bool Hook = false, QObject* EventSink = nullptr);
    // The 16 custom colours, the system colours 0 to 15 until changed: -1
    // outside 0 to 15, writes there ignored.
    long CustomColor(int i);
    void setCustomColor(int i, long iValue);

    // PrinterDC -1 stands for none and comes back 0; there are no device
    // contexts here, so printer fonts are the screen's. A non-zero MinSize or
    // MaxSize keeps the chosen size within them. flags comes back as the
    // dialog was shown; Color is left as it is (the font dialog has no colours).
    bool VBChooseFont(QFont& CurFont, long& PrinterDC, QWidget* Owner, long& Color, long MinSize, long MaxSize,
                      long& flags, bool Hook = false, QObject* EventSink = nullptr);

    // hdc comes back 0: the chosen printer is reached by SelectedPrinterName.
    // Printer, when given, takes the copies, orientation, paper size and
    // print quality chosen.
    bool VBPrintDlg(long& hdc, int& PrintRange, bool DisablePageNumbers, int& FromPage, int& ToPage,
                    bool DisableSelection, int& Copies, bool ShowPrintToFile, bool DisablePrintToFile,
                    bool& PrintToFile, bool& Collate, bool PreventWarning, QWidget* Owner, QPrinter* Printer = nullptr,
                    long flags = 0, bool Hook = false, QObject* EventSink = nullptr);

    // Margins in inches (Units 0) or millimetres (any other Units); the four
    // smallest margins come back as given, in whole thousandths of an inch or
    // hundredths of a millimetre.
    bool VBPageSetupDlg2(QWidget* Owner, bool DisableMargins, bool DisableOrientation, bool DisablePaper,
                         bool DisablePrinter, float& LeftMargin, float& MinLeftMargin, float& RightMargin,
                         float& MinRightMargin, float& TopMargin, float& MinTopMargin, float& BottomMargin,
                         float& MinBottomMargin, int& PaperSize, int& Orientation, int& PrintQuality, int Units,
                         QPrinter* Printer = nullptr, long flags = 0, bool Hook = false,
                         QObject* EventSink = nullptr);
    // The same with whole-number margins; every margin goes in as 0.
    bool VBPageSetupDlg(QWidget* Owner, bool DisableMargins, bool DisableOrientation, bool DisablePaper,
                        bool DisablePrinter, long& LeftMargin, long& MinLeftMargin, long& RightMargin,
                        long& MinRightMargin, long& TopMargin, long& MinTopMargin, long& BottomMargin,
                        long& MinBottomMargin, int& PaperSize, int& Orientation, int& PrintQuality, int Units,
                        QPrinter* Printer = nullptr, long flags = 0, bool Hook = false,
                        QObject* EventSink = nullptr);

    // No dialog is shown with a hook and nothing names a hook owner, so the
    // hook forwards nothing: the result is empty.
    vb::Variant DialogHook(long hDlg, long msg, long wParam, long lParam) const;

private:
    bool fileDialog(DialogBackend::FileRequest request, QString& FileName, QString& FileTitle, QString& Filter,
                    long& FilterIndex, long& flags, long cancelIndex);
    // APIReturn and ExtendedError after a dialog that answered or not.
    void noteResult(bool answered);

    long apiReturn_ = 0;
    long extendedError_ = 0;
    std::optional<std::array<long, 16>> customColors_;
};

} // namespace forms
