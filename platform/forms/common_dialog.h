#pragma once
// The common dialogs (open, save, colour, font, print, page set-up, file title)
// with the argument and result rules the program's commands rely on. The
// dialogs themselves come from a backend: Qt's dialogs, or a test double.
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class QPrinter;
class QWidget;

namespace forms {

// A filter text "Description|*.ext" or "A:*.a|B:*.b" as description/pattern pairs.
struct FilterPair {
    QString description;
    QString pattern;
};
std::vector<FilterPair> ParseFilter(const QString& filter);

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
    };
    struct FileAnswer {
        QStringList files;
        int filterIndex = 1;
    };
    struct PrintRequest {
        int printRange = 0; // 0 all, 1 pages, 2 selection
        int fromPage = 0;
        int toPage = 0;
        bool disablePageNumbers = false;
        bool disableSelection = false;
        bool printToFileAllowed = true;
        QWidget* owner = nullptr;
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
    };

    virtual ~DialogBackend() = default;
    virtual std::optional<FileAnswer> file(const FileRequest& request) = 0;
    virtual std::optional<QColor> color(const QColor& initial, bool fullOpen, QWidget* owner) = 0;
    virtual std::optional<QFont> font(const QFont& initial, QWidget* owner) = 0;
    virtual std::optional<PrintAnswer> print(const PrintRequest& request) = 0;
    // Margins in millimetres: left, top, right, bottom.
    virtual std::optional<std::array<double, 4>> pageSetup(QWidget* owner) = 0;
};

// Qt's own dialogs.
class QtDialogBackend : public DialogBackend {
public:
    std::optional<FileAnswer> file(const FileRequest& request) override;
    std::optional<QColor> color(const QColor& initial, bool fullOpen, QWidget* owner) override;
    std::optional<QFont> font(const QFont& initial, QWidget* owner) override;
    std::optional<PrintAnswer> print(const PrintRequest& request) override;
    std::optional<std::array<double, 4>> pageSetup(QWidget* owner) override;
};

DialogBackend& dialogBackend();
// Replaces the backend (not owned); nullptr restores Qt's dialogs.
void setDialogBackend(DialogBackend* backend);

// One set of dialogs for one command. Results come back through the in/out
// arguments; the return value is true when the user confirmed.
class CDLG {
public:
    long APIReturn() const { return apiReturn_; }
    long ExtendedError() const { return 0; } // Qt's dialogs report no failures of their own
    QString SelectedPrinterName;
    // After VBPrintDlg: the file chosen for printing into a file (PDF), else empty.
    QString SelectedOutputFile;

    bool VBGetOpenFileName(QString& FileName, QString& FileTitle, bool FileMustExist, bool MultiSelect,
                           bool& ReadOnly, bool HideReadOnly, QString& Filter, long& FilterIndex,
                           const QString& InitDir, const QString& DlgTitle, const QString& DefaultExt,
                           QWidget* Owner, long& flags);
    bool VBGetSaveFileName(QString& FileName, QString& FileTitle, bool OverWritePrompt, QString& Filter,
                           long& FilterIndex, const QString& InitDir, const QString& DlgTitle,
                           const QString& DefaultExt, QWidget* Owner, long& flags);
    // The file's name without its folder.
    QString VBGetFileTitle(const QString& sFile) const;

    // Colours are VB colour references (&HBBGGRR); -1 after a cancel.
    bool VBChooseColor(long& Color, bool FullOpen, QWidget* Owner);
    // The 16 custom colours: -1 outside 0 to 15, writes there ignored.
    long CustomColor(int i);
    void setCustomColor(int i, long value);

    bool VBChooseFont(QFont& CurFont, QWidget* Owner);

    bool VBPrintDlg(int& PrintRange, bool DisablePageNumbers, int& FromPage, int& ToPage, bool DisableSelection,
                    int& Copies, bool ShowPrintToFile, bool DisablePrintToFile, bool& PrintToFile, bool& Collate,
                    QWidget* Owner);

    // Margins in inches (Units 0) or millimetres (any other Units).
    bool VBPageSetupDlg2(QWidget* Owner, double& LeftMargin, double& TopMargin, double& RightMargin,
                         double& BottomMargin, int Units);

private:
    bool fileDialog(DialogBackend::FileRequest request, QString& FileName, QString& FileTitle, QString& Filter,
                    long& FilterIndex, long& flags, long cancelIndex);

    long apiReturn_ = 0;
    std::optional<std::array<long, 16>> customColors_;
};

} // namespace forms
