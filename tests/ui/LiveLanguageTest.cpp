// SPDX-License-Identifier: GPL-3.0-or-later
// A language switched live leaves the window exactly as a window started in
// that language: every text of every object reachable from it (controls,
// menus, the rooms' actions and dialogs, the screen reader's names), read
// generically, so a text set once and never again shows as a difference.
#include <map>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QWidget>

#include "FormFixture.h"
#include "InterfaceLanguage.h"
#include "NamedCase.h"
#include "PhysicsOverlays.h"
#include "PointChargeRoom.h"
#include "FieldProbe.h"
#include "Projector.h"
#include "RememberedChoices.h"
#include "SceneUndo.h"
#include "SettingsStore.h"
#include "Worksheet.h"

namespace brovantik {
namespace {

using TTexts = std::map<std::string, std::string>;

class TTextCollector {
public:
    TTexts Collect(QObject* root)
    {
        Walk(root, "window");
        return texts_;
    }

private:
    void Put(const std::string& path, const char* what, const QString& text)
    {
        if (!text.isEmpty()) texts_[path + " " + what] = text.toStdString();
    }

    void ReadModel(const std::string& path, const QAbstractItemModel* model)
    {
        if (!model) return;
        for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
            const int sections = o == Qt::Horizontal ? model->columnCount() : model->rowCount();
            for (int s = 0; s < sections; ++s)
                for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::AccessibleTextRole)})
                    Put(path + " header" + std::to_string(o) + "." + std::to_string(s), std::to_string(role).c_str(),
                        model->headerData(s, o, role).toString());
        }
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c)
                for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::AccessibleTextRole),
                                       int(Qt::AccessibleDescriptionRole)})
                    Put(path + " cell" + std::to_string(r) + "." + std::to_string(c), std::to_string(role).c_str(),
                        model->index(r, c).data(role).toString());
    }

    void Read(const std::string& path, QObject* o)
    {
        if (auto* a = qobject_cast<QAction*>(o)) {
            Put(path, "text", a->text());
            Put(path, "iconText", a->iconText());
            Put(path, "toolTip", a->toolTip());
            Put(path, "statusTip", a->statusTip());
            Put(path, "whatsThis", a->whatsThis());
            Put(path, "shortcut", a->shortcut().toString(QKeySequence::NativeText));
            if (a->menu()) Walk(a->menu(), path + "/menu");
        }
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) return;
        Put(path, "windowTitle", w->windowTitle());
        Put(path, "toolTip", w->toolTip());
        Put(path, "statusTip", w->statusTip());
        Put(path, "whatsThis", w->whatsThis());
        Put(path, "accessibleName", w->accessibleName());
        Put(path, "accessibleDescription", w->accessibleDescription());
        // What a screen reader is told, through the program's own factory.
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w)) {
            Put(path, "spokenName", face->text(QAccessible::Name));
            Put(path, "spokenDescription", face->text(QAccessible::Description));
            Put(path, "spokenValue", face->text(QAccessible::Value));
            Put(path, "spokenHelp", face->text(QAccessible::Help));
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w)) Put(path, "text", b->text());
        if (auto* l = qobject_cast<QLabel*>(w)) Put(path, "text", l->text());
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            Put(path, "text", e->text());
            Put(path, "placeholder", e->placeholderText());
        }
        if (auto* g = qobject_cast<QGroupBox*>(w)) Put(path, "title", g->title());
        if (auto* m = qobject_cast<QMenu*>(w)) Put(path, "title", m->title());
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) Put(path, ("item" + std::to_string(i)).c_str(), c->itemText(i));
        if (auto* s = qobject_cast<QSpinBox*>(w)) {
            Put(path, "prefix", s->prefix());
            Put(path, "suffix", s->suffix());
            Put(path, "special", s->specialValueText());
        }
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && !qobject_cast<QHeaderView*>(w))
            ReadModel(path, v->model());
        // Actions shown in a widget without being its children (a room's
        // actions in the window's menus).
        for (int i = 0; QAction* a : w->actions()) Walk(a, path + "/action" + std::to_string(i++));
    }

    void Walk(QObject* o, const std::string& path)
    {
        // What the announcer said stays said; the next announcement comes
        // in the new language.
        if (!o || seen_.count(o) || o->objectName() == QLatin1String("Announcer")) return;
        seen_.insert({o, true});
        Read(path, o);
        // Children named by their class and their place among the children
        // of that class, so the same object has the same name in both windows.
        std::map<std::string, int> counts;
        for (QObject* child : o->children()) {
            const std::string kind = child->metaObject()->className();
            const std::string name = child->objectName().toStdString();
            Walk(child, path + "/" + kind + (name.empty() ? "" : "'" + name + "'") + "#" +
                            std::to_string(counts[kind]++));
        }
    }

    TTexts texts_;
    std::map<QObject*, bool> seen_;
};

// The texts that differ between a and b, each as "name: a ≠ b".
std::vector<std::string> Differences(const TTexts& a, const TTexts& b)
{
    std::vector<std::string> out;
    for (const auto& [key, text] : a) {
        const auto other = b.find(key);
        if (other == b.end()) out.push_back(key + ": \"" + text + "\" ≠ (none)");
        else if (other->second != text) out.push_back(key + ": \"" + text + "\" ≠ \"" + other->second + "\"");
    }
    for (const auto& [key, text] : b)
        if (!a.count(key)) out.push_back(key + ": (none) ≠ \"" + text + "\"");
    return out;
}

// The texts an English window shows as the German one does, but for the
// words both languages share and numbers, coordinates and keys.
std::vector<std::string> SameInBoth(const TTexts& german, const TTexts& english)
{
    static const QRegularExpression neutral(QStringLiteral("^([-−0-9 =xy]*|Start|Info|neutral|Zoom|Clipboard|Deutsch|English|F11|OK)$"));
    std::vector<std::string> out;
    for (const auto& [key, text] : english) {
        const auto other = german.find(key);
        if (other != german.end() && other->second == text && !neutral.match(QString::fromStdString(text)).hasMatch())
            out.push_back(key + ": \"" + text + "\"");
    }
    return out;
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& l : lines) out += "\n  " + l;
    return out;
}

void OpenAndClose(QMenu* menu)
{
    menu->popup(QPoint(10, 10));
    QCoreApplication::processEvents();
    for (QAction* a : menu->actions())
        if (a->menu()) OpenAndClose(a->menu());
    menu->hide();
    QCoreApplication::processEvents();
}

// A window as a lesson leaves it: every menu opened once, an example drawn,
// point charges, a step undone and one to undo, the table of charges open,
// a charge's menu shown and its units asked for, the labels and the probe on.
void InUse(TMainWindow& form)
{
    form.ContinueButton->click();
    TRooms& rooms = RoomsOf(form);
    OpenAndClose(form.OptionsMenu);
    OpenAndClose(rooms.Physics->SheetMenu());
    rooms.Worksheet->ApplyExample(2);
    if (form.StartAllowed()) form.StartRun();
    rooms.Charges->AddNearMiddle(true);
    rooms.Charges->AddNearMiddle(false);
    form.SetKind(sdRight, ekPlate);
    rooms.Undo->Undo();
    rooms.Charges->LabelsAction()->setChecked(true);
    rooms.Charges->OpenChargeMenu(1);
    rooms.Charges->ChargeMenu()->hide();
    // "Ladung …": the charge's units asked for, the question left open.
    for (QAction* a : rooms.Charges->ChargeMenu()->actions())
        if (a->text() == QCoreApplication::translate("brovantik::TPointChargeRoom", "Ladung …")) a->trigger();
    rooms.Charges->OpenDialog();
    OpenAndClose(rooms.Projector->ZoomMenu());
    // The probe pinned and moved, its readout given to the screen reader.
    rooms.Physics->SetProbeOn(true);
    rooms.Physics->Probe().PinAt(QPoint(300, 300), true);
    rooms.Physics->Probe().MoveTo(QPoint(420, 340), true);
}

// Two examples set and the second undone: both steps are named after them.
void ExampleUndone(TMainWindow& form)
{
    form.ContinueButton->click();
    TRooms& rooms = RoomsOf(form);
    rooms.Worksheet->ApplyExample(2);
    rooms.Worksheet->ApplyExample(5);
    rooms.Undo->Undo();
}

// Start is off, and its tooltip says why.
void StartOff(TMainWindow& form)
{
    form.ContinueButton->click();
    form.SetPolarity(sdLeft, cpNeutral);
}

struct TStateCase : testkit::TNamedCase {
    void (*Bring)(TMainWindow&);  // null: as started, the intro shown
};

std::unique_ptr<TMainWindow> WindowIn(const TStateCase& state)
{
    auto form = std::make_unique<TMainWindow>();
    // With the program's remembered choices ("Zuletzt geöffnet"), kept in a
    // file of this test's own.
    static const QTemporaryDir settings;
    new TRememberedChoices(*form, RoomsOf(*form), settings.filePath(QStringLiteral("brovantik.conf")));
    form->SetTraceThreads(1);
    form->show();
    QCoreApplication::processEvents();
    if (state.Bring) state.Bring(*form);
    QCoreApplication::processEvents();
    return form;
}

void Switch(TMainWindow& form, TInterfaceLanguage language)
{
    (language == ilEnglish ? form.EnglishAction : form.GermanAction)->trigger();
    QCoreApplication::processEvents();
}

class LiveLanguageTest : public ::testing::TestWithParam<TStateCase> {
protected:
    // German again for the tests that follow, also when this one failed
    // half way, and remembered so.
    void TearDown() override
    {
        SetInterfaceLanguage(ilGerman);
        RememberInterfaceLanguage(ProgramSettings(), ilGerman);
    }
};

// German to English and back, and a window started in English to German:
// each time every text equals a fresh window's in the same state.
TEST_P(LiveLanguageTest, EveryTextEqualsAFreshWindowsInTheNewLanguage)
{
    const auto WindowInUse = [] { return WindowIn(GetParam()); };
    std::unique_ptr<TMainWindow> startedGerman = WindowInUse();
    const TTexts german = TTextCollector().Collect(startedGerman.get());
    ASSERT_GT(german.size(), 250u);

    Switch(*startedGerman, ilEnglish);
    std::unique_ptr<TMainWindow> startedEnglish = WindowInUse();
    const TTexts english = TTextCollector().Collect(startedEnglish.get());
    // The English window is English, not the German one by another way.
    EXPECT_GT(Differences(german, english).size(), 200u);
    const auto untranslated = SameInBoth(german, english);
    EXPECT_TRUE(untranslated.empty()) << "German also in the English window:" << Lines(untranslated);
    const auto toEnglish = Differences(TTextCollector().Collect(startedGerman.get()), english);
    EXPECT_TRUE(toEnglish.empty()) << "switched to English, as German ≠ as started in English:" << Lines(toEnglish);

    Switch(*startedGerman, ilGerman);
    std::unique_ptr<TMainWindow> freshGerman = WindowInUse();
    const auto fresh = Differences(TTextCollector().Collect(freshGerman.get()), german);
    EXPECT_TRUE(fresh.empty()) << "a second German window ≠ the first:" << Lines(fresh);
    const auto back = Differences(TTextCollector().Collect(startedGerman.get()), german);
    EXPECT_TRUE(back.empty()) << "switched back to German ≠ as started:" << Lines(back);
    const auto toGerman = Differences(TTextCollector().Collect(startedEnglish.get()), german);
    EXPECT_TRUE(toGerman.empty()) << "started in English and switched, as English ≠ as started in German:"
                                  << Lines(toGerman);
}

INSTANTIATE_TEST_SUITE_P(States, LiveLanguageTest,
                         ::testing::Values(TStateCase{"intro", nullptr}, TStateCase{"lesson", InUse},
                                           TStateCase{"example_undone", ExampleUndone},
                                           TStateCase{"start_off", StartOff}),
                         [](const ::testing::TestParamInfo<TStateCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace brovantik
