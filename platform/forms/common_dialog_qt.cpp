// The common dialogs shown with Qt's own dialogs.
#include "platform/forms/common_dialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace forms {

namespace {

// Reads back orientation (2 for landscape, else 1), the page size's Windows paper number and the
// resolution in dots per inch from the printer the dialog configured.
DialogBackend::PrinterSettings settingsOf(const QPrinter& printer)
{
    DialogBackend::PrinterSettings settings;
    settings.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    settings.paperSize = printer.pageLayout().pageSize().windowsId();
    settings.printQuality = printer.resolution();
    return settings;
}

} // namespace

QStringList DialogBackend::printerNames() const { return QPrinterInfo::availablePrinterNames(); }

// A QApplication is required, not just a core application. The check runs before every dialog, so
// failure() reflects the latest attempt.
bool QtDialogBackend::canShow()
{
    failure_ = qobject_cast<QApplication*>(QCoreApplication::instance()) ? 0 : dlg::CderrDialogFailure;
    return failure_ == 0;
}

auto QtDialogBackend::file(const FileRequest& request) -> std::optional<FileAnswer>
{
    if (!canShow())
        return std::nullopt;
    QFileDialog dialog(request.owner, request.title, request.initDir);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A save accepts any name. An open takes several existing files for multi-select, one existing
    // file when it must exist, and otherwise any name.
    dialog.setFileMode(request.save ? QFileDialog::AnyFile
                                    : request.multiSelect ? QFileDialog::ExistingFiles
                                    : request.mustExist   ? QFileDialog::ExistingFile
                                                          : QFileDialog::AnyFile);
    // Overwrite confirmation is switched off unless the request asks for it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    QStringList filters;
    for (const FilterPair& pair : request.filters)
        filters << QtNameFilter(pair);
    dialog.setNameFilters(filters);
    // filterIndex counts from 1; a value out of range leaves Qt's default filter selected.
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.filterIndex - 1]);
    dialog.setDefaultSuffix(request.defaultExt);
    // With a default extension, a name typed without one takes that of the
    // chosen filter, as on Windows; without, it is kept as typed.
    if (!request.defaultExt.isEmpty()) {
        // The lambda holds references to the dialog and the request; these stay valid because
        // exec() below runs the whole dialog before returning. A filter ending in exactly one
        // "(*.ext)" supplies its extension: "Text (*.txt)" gives "txt", while "Docs (*.a *.b)"
        // does not match and restores defaultExt.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &request](const QString& chosen) {
            static const QRegularExpression single(QStringLiteral("\\(\\*\\.(\\w+)\\)$"));
            const QRegularExpressionMatch match = single.match(chosen);
            dialog.setDefaultSuffix(match.hasMatch() ? match.captured(1) : request.defaultExt);
        });
    }
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // An accepted dialog with no selected file counts as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // A selected filter that is not in the list gives index 0, which is indexOf's -1 plus 1. The
    // flags are left empty, so the caller keeps the flags it showed the dialog with.
    return FileAnswer{dialog.selectedFiles(), static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1, {}};
}

std::optional<QColor> QtDialogBackend::color(const QColor& initial, bool, QWidget* owner)
{
    if (!canShow())
        return std::nullopt;
    const QColor chosen = QColorDialog::getColor(initial, owner);
    return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
}

std::optional<QFont> QtDialogBackend::font(const QFont& initial, QWidget* owner)
{
    if (!canShow())
        return std::nullopt;
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, owner);
    return ok ? std::optional<QFont>(chosen) : std::nullopt;
}

auto QtDialogBackend::print(const PrintRequest& request) -> std::optional<PrintAnswer>
{
    if (!canShow())
        return std::nullopt;
    QPrinter printer;
    QPrintDialog dialog(&printer, request.owner);
    QAbstractPrintDialog::PrintDialogOptions options = dialog.options();
    // Print to file, page range and selection are each switched on or off as the request says.
    options.setFlag(QAbstractPrintDialog::PrintToFile, request.printToFileAllowed);
    options.setFlag(QAbstractPrintDialog::PrintPageRange, !request.disablePageNumbers);
    options.setFlag(QAbstractPrintDialog::PrintSelection, !request.disableSelection);
    dialog.setOptions(options);
    // Only a page range is preset; a selection request (2) leaves the dialog's default range.
    if (request.printRange == 1)
        dialog.setPrintRange(QAbstractPrintDialog::PageRange);
    // A range is preset only when it starts at 1 or more and does not run backwards, such as 3 to
    // 5; otherwise the dialog keeps its own.
    if (request.fromPage > 0 && request.toPage >= request.fromPage)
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
    // Printing into a file is reported whenever the printer carries an output file name.
    answer.printToFile = !answer.outputFileName.isEmpty();
    answer.settings = settingsOf(printer);
    return answer;
}

auto QtDialogBackend::pageSetup(QWidget* owner) -> std::optional<PageAnswer>
{
    if (!canShow())
        return std::nullopt;
    QPrinter printer;
    QPageSetupDialog dialog(&printer, owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Margins are read in millimetres, the unit PageAnswer holds and marginIn converts from.
    const QMarginsF m = printer.pageLayout().margins(QPageLayout::Millimeter);
    return PageAnswer{{m.left(), m.top(), m.right(), m.bottom()}, settingsOf(printer)};
}

} // namespace forms
