/*
 * Runs EditorDialog's four dialogs through forms::dialogBackend, copying the object's stored
 * settings into each request and writing the answer back into the same fields only on success, so
 * a cancelled dialog leaves them as they were.
 */
#include "encounter/editor/editor_dialog.h"

#include "platform/forms/common_dialog.h"


namespace {

bool showFile(EditorDialog& dialog, bool save, QWidget* owner)
{
    forms::DialogBackend::FileRequest request;
    request.save = save;
    request.fileName = dialog.FileName;
    request.filters = forms::ParseFilter(dialog.Filter);
    request.mustExist = dialog.Flags & EditorDialog::FileMustExist;
    request.overwritePrompt = dialog.Flags & EditorDialog::OverwritePrompt;
    request.owner = owner;
    const auto answer = forms::dialogBackend().file(request);
    // A cancel, or an answer with no files, returns false; otherwise the first file is kept.
    if (!answer || answer->files.isEmpty())
        return false;
    dialog.FileName = answer->files.front();
    return true;
}

} // namespace

bool EditorDialog::ShowOpen(QWidget* owner) { return showFile(*this, false, owner); }

bool EditorDialog::ShowSave(QWidget* owner) { return showFile(*this, true, owner); }

bool EditorDialog::ShowColor(QWidget* owner)
{
    // Color is read with its low byte as red, the next as green and the third as blue; the chosen
    // colour is stored back through forms::rgb.
    const QColor initial(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
    const auto chosen = forms::dialogBackend().color(initial, false, owner);
    if (!chosen)
        return false;
    Color = forms::rgb(chosen->red(), chosen->green(), chosen->blue());
    return true;
}

bool EditorDialog::ShowFont(QWidget* owner)
{
    const auto chosen = forms::dialogBackend().font(Font, owner);
    if (!chosen)
        return false;
    Font = *chosen;
    return true;
}
