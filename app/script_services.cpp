#include "app/script_services.h"

#include "core/message_box.h"
#include "core/random_source.h"
#include "platform/vbscript/builtins.h"

#include <QApplication>
#include <QInputDialog>

void installScriptServices()
{
    vbs::EngineServices& defaults = vbs::EngineServices::hostDefaults();
    defaults.msgBox = [](const QString& prompt, int buttons, const QString& title) {
        return msgbox::show(prompt, buttons, title);
    };
    defaults.inputBox = [](const QString& prompt, const QString& title, const QString& defaultText) {
        bool ok = false;
        const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                                   QLineEdit::Normal, defaultText, &ok);
        return ok ? text : QString();
    };
    defaults.random = [] { return randomness::source().next(); };
}
