#include "statblock_output/card/caption_property_page.h"

#include <QVBoxLayout>

CaptionPropertyPage::CaptionPropertyPage(QWidget* parent) : QWidget(parent), txtCaption_(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Caption"));
    txtCaption_->setObjectName(QStringLiteral("txtCaption"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtCaption_);
    connect(txtCaption_, &QLineEdit::textChanged, this, [this] { Changed = true; });
}

void CaptionPropertyPage::SelectionChanged(const std::vector<ucFormattedLabel*>& selected)
{
    selected_ = selected;
    if (!selected_.empty())
        txtCaption_->setText(selected_.front()->Caption());
}

void CaptionPropertyPage::ApplyChanges()
{
    if (!selected_.empty())
        selected_.front()->setCaption(txtCaption_->text());
}
