#include "startup/main_window/frm_stat_block.h"

#include "platform/forms/window_keys.h"
#include "startup/chooser/app_utilities.h"

frmStatBlock::frmStatBlock(QWidget* owner)
    : QWidget(owner, Qt::Window), forms::Form(this),
      Statblock(add<forms::TextBox>(QStringLiteral("Statblock"), nullptr, -1, forms::TextBox::MultiLine))
{
    setCaption(QStringLiteral("3.5e Stat Block"));
    Statblock.Move(0, 0, 7200, 6000);
    resize(Statblock.widget()->size());
    forms::closeOnEscape(*this);
    Form_Load();
}

void frmStatBlock::Form_Load() { RemoveSystemMenuItem(this, 2); }
