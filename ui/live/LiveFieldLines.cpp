// SPDX-License-Identifier: GPL-3.0-or-later
#include "LiveFieldLines.h"

#include "ToggleAction.h"

#include <QCoreApplication>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QTimer>

#include "PhysicsOverlays.h"
#include "PreviewThread.h"
#include "SheetDrag.h"
#include "SheetView.h"
#include "StartRules.h"
#include "conductors/ConductorInputKey.h"
#include "MainWindow.h"

namespace brovantik {

namespace {

// About the pause between two steps of a held key or of a hand on a slider.
constexpr int RestMilliseconds = 200;

TLiveFieldLines::TKey KeyOf(const TScene& s)
{
    TLiveFieldLines::TKey key = InputKeyOf(s, iuPreview);
    // A cylinder's radius, and the model itself, change the picture too.
    AppendConductorInputs(s, key);
    return key;
}

}  // namespace

TLiveFieldLines::TLiveFieldLines(TMainWindow& form, TSheetDrag& drag, TPhysicsOverlays& physics)
    : QObject(&form), form_(form), drag_(drag), physics_(physics), rest_([this] { AtRest(); }),
      thread_(std::make_unique<TPreviewThread>(
          [this] { QMetaObject::invokeMethod(this, [this] { TakePreview(); }, Qt::QueuedConnection); }))
{
    rest_.SetInterval(std::chrono::milliseconds(RestMilliseconds));
    form.SheetWidget->AddOverlay(&overlay_);
    AddToMenus();
    AttachHooks();
}

TLiveFieldLines::~TLiveFieldLines() = default;

void TLiveFieldLines::AddToMenus()
{
    action_ = MakeToggleAction(this, "LiveFieldLines", QT_TRANSLATE_NOOP("LiveFieldLines", "Live-Feldlinien"),
                               QT_TRANSLATE_NOOP("LiveFieldLines", "Die Feldlinien folgen jeder Änderung sofort"),
                               QKeySequence(Qt::CTRL | Qt::Key_I));
    connect(action_, &QAction::toggled, this, [this](bool on) { Toggled(on); });
    form_.addAction(action_);

    // Among the views, after slow motion; in the sheet's menu after the
    // probe's entries, whose places stay as they are.
    auto insertAfter = [this](QMenu* menu, QAction* after) {
        const QList<QAction*> actions = menu->actions();
        const qsizetype at = after ? actions.indexOf(after) : -1;
        if (at >= 0 && at + 1 < actions.size()) menu->insertAction(actions[at + 1], action_);
        else menu->addAction(action_);
    };
    insertAfter(form_.OptionsMenu, physics_.SlowMotionAction());
    physics_.SheetMenu()->addSeparator();
    physics_.SheetMenu()->addAction(action_);
}

void TLiveFieldLines::AttachHooks()
{
    form_.Hooks.SceneChanged.push_back([this] { SceneChanged(); });
    form_.Hooks.RunStarting.push_back([this] { RunStarting(); });
    form_.Hooks.RunEnded.push_back([this](TRunResult result) { RunEnded(result); });
    drag_.Moving.push_back([this] { rest_.Stop(); });
    drag_.Released.push_back([this] { AtRest(); });
}

bool TLiveFieldLines::On() const { return action_->isChecked(); }
void TLiveFieldLines::SetOn(bool on) { action_->setChecked(on); }

// Under the intro panel only "Weiter" can be reached.
bool TLiveFieldLines::Reachable() const { return form_.IntroClosed(); }

void TLiveFieldLines::Toggled(bool on)
{
    wanted_.reset();
    if (on) {
        SceneChanged();
        return;
    }
    rest_.Stop();
    startWhenRunEnds_ = false;
    ShowPreview(false);
}

void TLiveFieldLines::SceneChanged()
{
    action_->setEnabled(Reachable());
    if (!On() || !Reachable()) return;
    const TKey key = KeyOf(form_.Scene());
    if (wanted_ == key) return;
    wanted_ = key;
    Changed();
}

void TLiveFieldLines::Changed()
{
    if (form_.Running() && runKey_ != wanted_) {
        abortedByChange_ = true;
        form_.AbortRunWithinHandler();
    }
    if (ExactPictureShown()) {
        rest_.Stop();
        ShowPreview(false);
        return;
    }
    // The lines of another scene go; the preview stands in for the new ones.
    if (!form_.Running() && !form_.Paths().Empty()) form_.ClearSheet();
    RequestPreview();
    ShowPreview(true);
    if (!drag_.Dragging()) rest_.Start();
}

void TLiveFieldLines::RequestPreview()
{
    TScene scene = form_.Scene();
    PrepareRun(scene);
    // Both cores while the window waits for input; one beside a run.
    thread_->Request(scene, form_.StartAllowed(), form_.Running() ? 1 : 2);
}

void TLiveFieldLines::TakePreview()
{
    TPreviewImage finished;
    if (!thread_->TakeFinished(finished)) return;
    overlay_.SetImage(std::move(finished.Image));
    ++previewsShown_;
    if (overlay_.Shown()) form_.SheetWidget->OverlaysChanged();
}

void TLiveFieldLines::WaitForPreview()
{
    thread_->Wait();
    TakePreview();
}

void TLiveFieldLines::AtRest()
{
    ++rests_;
    if (!On() || !Reachable() || drag_.Dragging()) return;
    if (ExactPictureShown()) {
        ShowPreview(false);
        return;
    }
    if (!form_.StartAllowed()) return;
    if (form_.Running()) {
        startWhenRunEnds_ = true;
        return;
    }
    // From the event loop, not from inside the handler that came to rest.
    QTimer::singleShot(0, this, [this] { StartExactRun(); });
}

void TLiveFieldLines::StartExactRun()
{
    if (!On() || !Reachable() || drag_.Dragging() || form_.Running() || !form_.StartAllowed() ||
        ExactPictureShown())
        return;
    if (!form_.Paths().Empty()) form_.ClearSheet();
    form_.StartRun();
}

void TLiveFieldLines::RunStarting()
{
    runKey_ = KeyOf(form_.Scene());
    // Slow motion is there to watch the exact line grow.
    if (physics_.SlowMotionOn()) ShowPreview(false);
}

void TLiveFieldLines::RunEnded(TRunResult result)
{
    const TScene& s = form_.Scene();
    const bool whole =
        result == rrCompleted && !s.AbortRun && !s.FinishRun && runKey_ && *runKey_ == KeyOf(s);
    if (whole) {
        exactKey_ = runKey_;
        exactClears_ = form_.Sheet().Clears();
    } else {
        exactKey_.reset();
    }
    runKey_.reset();
    const bool byChange = abortedByChange_;
    abortedByChange_ = false;
    if (!On()) return;
    if (ExactPictureShown()) {
        ShowPreview(false);
    } else if (byChange) {
        // What the ended run still painted belongs to the old scene.
        if (!form_.Paths().Empty()) form_.ClearSheet();
    } else {
        // Ended by the user, not by a change: the live picture ends with it.
        startWhenRunEnds_ = false;
        ShowPreview(false);
    }
    if (startWhenRunEnds_) {
        startWhenRunEnds_ = false;
        QTimer::singleShot(0, this, [this] { StartExactRun(); });
    }
}

bool TLiveFieldLines::ExactPictureShown() const
{
    return exactKey_ && *exactKey_ == KeyOf(form_.Scene()) && exactClears_ == form_.Sheet().Clears();
}

void TLiveFieldLines::ShowPreview(bool shown)
{
    if (overlay_.Shown() == shown) return;
    overlay_.SetShown(shown);
    form_.SheetWidget->OverlaysChanged();
}

}  // namespace brovantik
