#pragma once
// A bare window with the option panel's lists, wired to their handlers, over
// a trait table that each test writes.
#include "core/npc_record.h"
#include "generation/option_panel/option_panel_wiring.h"
#include "platform/forms/forms.h"
#include "scripting/trait_catalogue.h"
#include "tests/support/qt_print.h"

#include <QStringList>
#include <utility>
#include <QWidget>
#include <gtest/gtest.h>

struct OptionPanelForm : ::testing::Test {
    QWidget widget;
    forms::Form form{&widget};

    void SetUp() override
    {
        CurrentNPC = NPCRecord{};
        Traits.assign(1, TraitRecord{});
        for (const char* name : {"cboRaceCat", "cboRaceSelection", "cboAdvanced", "cboRaceLevel", "cboTemplate",
                                 "cboRegion", "cboProfession", "cboAlignment", "cboDeity", "cboParagonDetail",
                                 "cboParagon"})
            form.add<forms::ComboBox>(QString::fromLatin1(name));
        for (const char* name : {"Label24", "lblRaceLevel"})
            form.add<forms::Label>(QString::fromLatin1(name));
        form.add<forms::CheckBox>(QStringLiteral("CheckNoClass"));
        form.add<forms::TabStrip>(QStringLiteral("SSTab3"), nullptr, -1, 3);
        for (int i = 0; i < 2; ++i)
            form.add<forms::ComboBox>(QStringLiteral("cboDomainSelection"), nullptr, i);
        for (int i = 0; i < 8; ++i) {
            form.add<forms::Label>(QStringLiteral("LblScriptQ"), nullptr, i).setVisible(false);
            form.add<forms::ComboBox>(QStringLiteral("cboScriptQ"), nullptr, i).setVisible(false);
            form.add<forms::ComboBox>(QStringLiteral("cboClassSelection"), nullptr, i);
            form.add<forms::ComboBox>(QStringLiteral("cboClassLevel"), nullptr, i);
        }
        fill("cboTemplate", {QStringLiteral("None")});
        WireOptionPanel(form);
    }
    void TearDown() override
    {
        Traits.clear();
        CurrentNPC = NPCRecord{};
    }

    static void trait(const QString& name, const QString& kind, const QString& script = {},
                      const QString& background = {}, vb::Integer number = 0)
    {
        Traits.push_back({name, kind, script, background, QString(), number, QString()});
    }

    forms::ComboBox& combo(const char* name, int index = -1) const
    {
        return *form.findControl<forms::ComboBox>(QString::fromLatin1(name), index);
    }
    forms::Label& label(const char* name, int index = -1) const
    {
        return *form.findControl<forms::Label>(QString::fromLatin1(name), index);
    }
    // Replaces the rows without running a handler.
    void fill(const char* name, const QStringList& rows, int index = -1) const
    {
        forms::ComboBox& list = combo(name, index);
        const auto click = std::exchange(list.Click, nullptr);
        list.Clear();
        for (const QString& row : rows)
            list.AddItem(row);
        list.Click = click;
    }
    static QStringList rows(const forms::ComboBox& list)
    {
        QStringList all;
        for (int i = 0; i < list.ListCount(); ++i)
            all << list.List(i);
        return all;
    }
    // "group/key/value" of every filled text-data record.
    static QStringList records()
    {
        QStringList all;
        for (const StringTriple& r : CurrentNPC.TDS) {
            if (!r.Name.isEmpty())
                all << r.Name + u'/' + r.NamePart2 + u'/' + r.Text3;
        }
        return all;
    }
};
