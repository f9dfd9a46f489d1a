// SPDX-License-Identifier: GPL-3.0-or-later
#include "MonkeyRules.h"

#include <cstring>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "FormFixture.h"
#include "Geometry.h"
#include "Rooms.h"
#include "SceneControls.h"
#include "ScenePictures.h"
#include "SceneRecord.h"
#include "SceneSteps.h"
#include "Seeding.h"
#include "SheetImage.h"
#include "StartRules.h"
#include "UpDown.h"

namespace brovantik {

// The rules that hold whenever no handler is running.
void ExpectRulesHold(const TMainWindow& form, const std::string& where)
{
    SCOPED_TRACE(where);
    const TScene& s = form.Scene();
    const QWidget* w = &form;
    ASSERT_FALSE(form.Running());

    // Start is enabled exactly when a run may start: nothing overlaps, and
    // a positive electrode (beside point charges: something positive) can emit.
    const bool anyPositive = s.LeftPolarity == cpPositive || s.RightPolarity == cpPositive;
    TScene checked = s;
    CheckGeometry(checked);
    ASSERT_EQ(s.GeometryInvalid, checked.GeometryInvalid);
    ASSERT_EQ(form.StartButton->isEnabled(), !s.GeometryInvalid && (OnlyElectrodes(s) ? anyPositive : CanEmit(s)));

    // The choices are the checked buttons.
    ASSERT_EQ(form.LeftPlateRadio->isChecked(), s.LeftKind == ekPlate);
    ASSERT_EQ(form.RightPlateRadio->isChecked(), s.RightKind == ekPlate);
    QRadioButton* starts[] = {form.LeftInnerRadio, form.LeftOuterRadio, form.RightInnerRadio, form.RightOuterRadio};
    ASSERT_TRUE(starts[s.StartOption]->isChecked());

    // The start buttons and charge panels follow the table of kinds and polarities.
    for (TStartOption o : {soLeftInner, soLeftOuter, soRightInner, soRightOuter})
        ASSERT_EQ(starts[o]->isVisibleTo(w), StartOptionOffered(s, o)) << "start button " << o;
    ASSERT_EQ(form.LeftInnerRadio->text(), s.LeftKind == ekPlate ? QStringLiteral("innen") : QString());
    ASSERT_EQ(form.RightInnerRadio->text(), s.RightKind == ekPlate ? QStringLiteral("innen") : QString());
    ASSERT_EQ(form.LeftChargePanel->isVisibleTo(w), s.LeftPolarity != cpNeutral);
    ASSERT_EQ(form.RightChargePanel->isVisibleTo(w), s.RightPolarity != cpNeutral);
    // Lines start from a positive electrode whenever there is one.
    if (anyPositive) {
        ASSERT_TRUE(StartOptionOffered(s, s.StartOption));
    }

    // Positions, units and density follow their controls.
    ASSERT_EQ(s.LeftX, form.LeftXSlider->value() - 200);
    ASSERT_EQ(s.RightX, form.RightXSlider->value());
    ASSERT_EQ(s.LeftY, -form.LeftYSlider->value());
    ASSERT_EQ(s.RightY, -form.RightYSlider->value());
    ASSERT_EQ(form.LeftYSlider->maximum(), s.LeftKind == ekPlate ? 137 : 300);
    ASSERT_EQ(form.RightYSlider->maximum(), s.RightKind == ekPlate ? 137 : 300);
    ASSERT_EQ(form.LeftUnitsEdit->text(), QString::number(form.LeftChargeSlider->value()));
    ASSERT_EQ(form.RightUnitsEdit->text(), QString::number(form.RightChargeSlider->value()));
    ASSERT_EQ(s.Density, DensityTable[form.DensityUpDown->Position() - 1]);
    const char* const densityTexts[] = {"0,25", "0,5", "1", "2", "3", "4"};
    ASSERT_EQ(form.DensityEdit->text(), QString::fromLatin1(densityTexts[form.DensityUpDown->Position() - 1]));

    // The pictures stand where the scene says, in its colours: redrawn, the
    // sheet is exactly a freshly drawn sheet of the scene.
    TSheet fresh;
    DrawScene(s, fresh);
    TSheet redrawn = form.Sheet();
    redrawn.RepaintSheet();
    ASSERT_EQ(std::memcmp(redrawn.Bits(), fresh.Bits(), SheetSize * SheetSize * 4), 0);
}


// The scene the window ended with against the same scene built directly
// from its record: the scene's values, and the picture Start traces.
void ExpectAsBuiltDirectly(TMainWindow& form)
{
    const TSceneRecord record = CurrentRecord(form);
    TScene direct;
    ApplyRecordToScene(record, direct);
    const TScene& s = form.Scene();
    EXPECT_EQ(RecordOfScene(s), RecordOfScene(direct)) << "the window's scene is not the one its controls show";
    EXPECT_EQ(s.Density, direct.Density);
    if (form.IntroPanel->isVisible()) form.ContinueButton->click();
    if (!form.StartAllowed()) return;
    form.ClearSheet();
    form.StartRun();
    QCoreApplication::processEvents();
    ASSERT_EQ(form.LastRunResult(), rrCompleted);
    EXPECT_TRUE(SheetImage(form.Sheet()) == HeadlessPicture(direct))
        << "the traced picture is not that of the scene built directly";
}

TSceneRecord SceneNow(const TMainWindow& form) { return SceneOf(CurrentRecord(form)); }

void ExpectSameScene(const TSceneRecord& got, const TSceneRecord& wanted, const std::string& what)
{
    if (got != wanted)
        ADD_FAILURE() << what << "\n  is:        " << DescribeScene(got) << "\n  should be: " << DescribeScene(wanted);
}

TSceneHistoryRules::TSceneHistoryRules(const TMainWindow& form) : form_(form)
{
    seen_.insert(SceneText(SceneNow(form_)));
}

void TSceneHistoryRules::SceneChanged()
{
    if (!recording_) return;
    const TSceneRecord now = SceneNow(form_);
    if (now == lastSeen_) return;
    lastSeen_ = now;
    seen_.insert(SceneText(now));
    lastUndo_.reset();
    changedSinceRequest_ = true;
}

bool TSceneHistoryRules::Record(bool on)
{
    std::swap(recording_, on);
    return on;
}

void TSceneHistoryRules::TakenAtRest(TUndoRequest what, const TSceneRecord& before, const TSceneRecord& after)
{
    if (what == Initial) {
        ExpectSameScene(after, TSceneRecord{}, "Anfangsszene is not the initial scene");
        if (after != before) lastUndo_.reset();
    } else {
        EXPECT_NE(after, before) << (what == Back ? "an undo" : "a redo") << " changed nothing: " << DescribeScene(after);
        ExpectSeen(what == Back ? "an undo" : "a redo");
        if (lastUndo_ && lastUndo_->Back != (what == Back)) {
            ExpectSameScene(after, lastUndo_->Before,
                            std::string(what == Back ? "an undo right after a redo" : "a redo right after an undo") +
                                " did not bring back the scene before it");
        }
        lastUndo_ = TLastUndo{what == Back, before};
    }
    lastSeen_ = after;
}

void TSceneHistoryRules::AskedInRun(TUndoRequest what)
{
    ++requestsInRun_;
    requestInRun_ = what;
    changedSinceRequest_ = false;
}

void TSceneHistoryRules::AskedInRunFor(const TSceneRecord& expected)
{
    expected_ = expected;
}

bool TSceneHistoryRules::CheckTakenAfterRun(const TSceneRecord& before)
{
    if (expected_) {
        // Its scene is one the window went through from now on.
        const TSceneRecord now = SceneNow(form_);
        ExpectSameScene(now, *expected_, "the example or scene opened during a run, after the run");
        expected_.reset();
        seen_.insert(SceneText(now));
        requestsInRun_ = 0;
        lastSeen_ = now;
        lastUndo_.reset();
        return true;
    }
    if (requestsInRun_ == 0) return false;
    ExpectSeen("the step asked for during a run");
    // One request and nothing changed after it: it was taken once the
    // run had ended.
    const bool checked = requestsInRun_ == 1 && !changedSinceRequest_;
    if (checked) {
        if (requestInRun_ == Initial) {
            ExpectSameScene(SceneNow(form_), TSceneRecord{}, "Anfangsszene asked for during a run");
        } else if (SceneNow(form_) == before) {
            ADD_FAILURE() << (requestInRun_ == Back ? "an undo" : "a redo")
                          << " asked for during a run was not taken after it";
        }
    }
    requestsInRun_ = 0;
    lastSeen_ = SceneNow(form_);
    lastUndo_.reset();
    return checked;
}

void TSceneHistoryRules::ExpectSeen(const char* what) const
{
    const TSceneRecord now = SceneNow(form_);
    if (!seen_.count(SceneText(now)))
        ADD_FAILURE() << what << " shows a scene the window never showed: " << DescribeScene(now);
}

}  // namespace brovantik
