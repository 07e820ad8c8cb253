#include "statblock_output/card/card_window.h"

#include "core/message_box.h"
#include "core/files/paths.h"
#include "core/shared_state.h"
#include "platform/forms/common_dialog.h"
#include "startup/chooser/app_utilities.h"
#include "startup/main_window/qx_main.h"
#include "statblock_output/card/game_ready_card.h"

#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QScreen>
#include <QVBoxLayout>

namespace {
constexpr int PrinterError = 482;
constexpr int CardDotsPerInch = 96; // a card pixel is 15 twips

// Through a temporary file, so a failed write keeps a picture saved before.
void savePicture(const QImage& picture, const QString& fileName)
{
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && picture.save(&file, "BMP") && file.flush())
        file.commit();
}
} // namespace

GRCPrinter::GRCPrinter(QWidget* owner) : QDialog(owner), front_(new GameReadyFront(this))
{
    setWindowTitle(QStringLiteral("Game Ready Card"));
    setWindowIcon(ProgramIcon());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* menus = new QMenuBar(this);
    QMenu* options = menus->addMenu(QStringLiteral("Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    const auto item = [&](const char* name, const QString& caption, void (GRCPrinter::*command)()) {
        QAction* action = options->addAction(caption, this, command);
        action->setObjectName(QLatin1String(name));
    };
    item("mnuPrint", QStringLiteral("Print"), &GRCPrinter::mnuPrint_Click);
    item("mnuSaveImage", QStringLiteral("Save Image"), &GRCPrinter::mnuSaveImage_Click);
    options->addSeparator()->setObjectName(QStringLiteral("mnuspp2"));
    item("mnuExit", QStringLiteral("Exit"), &GRCPrinter::mnuExit_Click);
    layout->setMenuBar(menus);
    layout->addWidget(front_);
}

QImage GRCPrinter::captureCard() const
{
    QImage picture(front_->size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    front_->render(&picture);
    return picture;
}

void GRCPrinter::mnuPrint_Click()
{
    CenterForm(this);
    // Printing into a file (PDF) stays offered: without a printer it is the only choice.
    forms::CDLG dialog;
    long hdc = 0;
    int range = 0, fromPage = 1, toPage = -1, copies = 0;
    bool toFile = false, collate = false;
    dialog.VBPrintDlg(hdc, range, false, fromPage, toPage, false, copies, true, false, toFile, collate, false, nullptr);
    if (!dialog.SelectedOutputFile.isEmpty()) {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dialog.SelectedOutputFile);
        PrintCard(printer, *front_);
        return;
    }
    if (dialog.SelectedPrinterName.isEmpty())
        return;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        if (info.printerName() == dialog.SelectedPrinterName) {
            QPrinter printer(info);
            PrintCard(printer, *front_);
            return;
        }
}

void GRCPrinter::mnuSaveImage_Click()
{
    CenterForm(this);
    picture_ = captureCard();
    forms::CDLG dialog;
    QString fileName, fileTitle;
    QString filter = QStringLiteral("Game Ready NPC Card|*.bmp");
    long filterIndex = 1, flags = 0;
    dialog.VBGetSaveFileName(fileName, fileTitle, true, filter, filterIndex,
                             paths::inInstall(QStringLiteral("\\statblocks\\")), QStringLiteral("Save Image"),
                             QStringLiteral("bmp"), this, flags);
    if (vb::Trim(fileName).isEmpty())
        return;
    if (vb::Trim(fileName.right(4).toLower()) != u".bmp")
        fileName += QStringLiteral(".BMP");
    savePicture(picture_, fileName);
}

void GRCPrinter::mnuExit_Click() { close(); }

void PrintCard(QPrinter& printer, const GameReadyFront& card)
{
    printer.setResolution(CardDotsPerInch);
    QPainter painter;
    if (!painter.begin(&printer)) {
        msgbox::show(QStringLiteral("Game Ready NPC Card Error: %1Printer error").arg(PrinterError));
        return;
    }
    card.paintCard(painter);
    painter.end();
}

void FormCenter(QWidget& frm)
{
    const QScreen* screen = frm.screen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QRect outer = frm.frameGeometry();
    const double top = area.height() * 0.85 / 2 - outer.height() / 2.0;
    const double left = area.width() / 2.0 - outer.width() / 2.0;
    frm.move(static_cast<int>(left), static_cast<int>(top));
}

QString StripTag(QString text)
{
    for (const char* tag : {"<b>", "<B>", "</b>", "</B>", "<i>", "<I>", "</i>", "</I>"})
        text.replace(QLatin1String(tag), QString());
    return text;
}

void mnuGRC_Click()
{
    GRCPrinter window(QXMain::instance());
    FillGameReadyCard(window.front(), CreatureIndex);
    window.exec();
}
