// Forms: the controls collection, control arrays, own properties and activation.
#include "platform/forms/forms.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

// Controls list in creation order with array members in place. A lone control reports index -1.
// Lookup by name ignores case, but an array's bare name finds nothing and needs findControl with
// an index. Reading a missing index or loading an existing one throws VbError.
TEST(FormTest, ControlsInCreationOrderFoundByNameAndIndex)
{
    QWidget window;
    forms::Form form(&window);
    form.add<forms::Label>(QStringLiteral("Label1"));
    forms::ControlArray<forms::ComboBox> classes(form, QStringLiteral("cboClassSelection"));
    classes.Load(0);
    classes.Load(1);
    form.add<forms::CheckBox>(QStringLiteral("DebugFile"));

    std::vector<QString> order;
    for (forms::Control* c : form.Controls())
        order.push_back(c->Name() + QString::number(c->Index()));
    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("Label1-1"), QStringLiteral("cboClassSelection0"),
                                           QStringLiteral("cboClassSelection1"), QStringLiteral("DebugFile-1")}));
    EXPECT_EQ(form.control(QStringLiteral("debugfile")), form.Controls()[3]);
    EXPECT_EQ(form.findControl<forms::ComboBox>(QStringLiteral("cboClassSelection"), 1), &classes(1));
    EXPECT_EQ(form.control(QStringLiteral("cboClassSelection")), nullptr);
    EXPECT_EQ(classes.UBound(), 1);
    EXPECT_THROW(classes(2), vb::VbError);
    EXPECT_THROW(classes.Load(1), vb::VbError);
}

// Case folding reaches past ASCII: the Kelvin sign U+212A matches "K" and "Ä" matches "ä". A
// trailing space, a prefix or a dropped diaeresis finds nothing.
TEST(FormTest, ANameFindsItsControlInAnyCase)
{
    QWidget window;
    forms::Form form(&window);
    forms::Control* label = &form.add<forms::Label>(QStringLiteral("lblKind"));
    forms::Control* umlaut = &form.add<forms::Label>(QStringLiteral("lblÄrger"));
    const struct {
        const char* name;
        forms::Control* found;
    } cases[] = {
        {"lblKind", label},  {"LBLKIND", label}, {"lbl\u212Aind", label}, {"lblKind ", nullptr}, {"lblKin", nullptr},
        {"lblärger", umlaut}, {"LBLÄRGER", umlaut}, {"lblarger", nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(form.control(QString::fromUtf8(c.name)), c.found) << c.name;
}

// Properties set while the window was never shown still read back. rgb(255, 224, 192) packs as
// 192·65536 + 224·256 + 255 = 12640511.
TEST(FormTest, OwnPropertiesHoldWhileTheFormIsHidden)
{
    QWidget window;
    forms::Form form(&window);
    auto& label = form.add<forms::Label>(QStringLiteral("Label13"));
    EXPECT_TRUE(label.Visible());
    label.setVisible(false);
    EXPECT_FALSE(label.Visible());
    label.setTag(QStringLiteral("[Default]12[/Default]"));
    label.Move(120, 720, 1335, 285);
    EXPECT_EQ(label.Top(), 720);
    EXPECT_EQ(label.Left(), 120);
    label.setTop(960);
    EXPECT_EQ(label.Top(), 960);
    label.setBackColor(forms::rgb(255, 224, 192));
    EXPECT_EQ(label.BackColor(), 12640511);
    EXPECT_EQ(label.Tag(), QStringLiteral("[Default]12[/Default]"));
}

namespace {
class CountingForm : public QWidget, public forms::Form {
public:
    CountingForm() : forms::Form(this) {}
    void Form_Activate() override { ++activations; }
    int activations = 0;
};

// Runs the event loop several times so the activation change has been delivered before the counts
// are read.
void activate(QWidget& w)
{
    w.activateWindow();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}
} // namespace

// Activating the already active form adds nothing. Coming back from the second form fires again.
TEST(FormTest, ActivateFiresWhenComingBackFromAnotherForm)
{
    CountingForm first;
    CountingForm second;
    first.show();
    activate(first);
    ASSERT_EQ(first.activations, 1);
    activate(first);
    EXPECT_EQ(first.activations, 1);
    second.show();
    activate(second);
    activate(first);
    EXPECT_EQ(first.activations, 2);
    EXPECT_EQ(second.activations, 1);
}

// A Form on a child widget, shown and hidden again, does not count as leaving the window. Neither
// does a window that belongs to no form. Returning from either fires no second activation.
TEST(FormTest, AFormInsideAWindowNeverTakesTheActivation)
{
    CountingForm window;
    window.show();
    activate(window);
    ASSERT_EQ(window.activations, 1);
    QWidget inner(&window); // the parts of a control, held as a form of their own
    forms::Form parts(&inner);
    inner.hide();
    inner.show();
    QWidget dialog; // a window of no form, such as a file dialog
    dialog.show();
    activate(dialog);
    activate(window);
    EXPECT_EQ(window.activations, 1);
}
