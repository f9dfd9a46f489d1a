// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatusLine.h"

#include <algorithm>

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QPalette>

#include "Announcer.h"
#include "MainWindow.h"
#include "TranslatedText.h"
#include "ZoomLayout.h"

namespace brovantik {

namespace {

// The letters of the layout's captions, a little larger, so the line reads
// from the back of the room as the controls do.
constexpr int FontPixels = 13;
constexpr int Padding = 4;

}  // namespace

TStatusLine::TStatusLine(TMainWindow& form, TAnnouncer& announcer)
    : QLabel(&form), form_(form), announcer_(announcer)
{
    setObjectName(QStringLiteral("StatusLine"));
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    SetTranslated(this, ttAccessibleName, "TStatusLine", QT_TRANSLATE_NOOP("TStatusLine", "Statuszeile"));
    hide();

    // Each after the announcer's own hook, which speaks the same words.
    form.Hooks.RunStarting.push_back([this] { Say(RunStartWords(form_.Scene())); });
    form.Hooks.RunEnded.push_back([this](TRunResult result) { Say(RunEndWords(form_.Scene(), result)); });
    form.Hooks.Notice.push_back([this](const TStatusWords& words) { Say(words); });
    form.Hooks.SceneChanged.push_back([this] { StartChecked(); });
    form.Hooks.LanguageChanged.push_back([this] { Refresh(); });
    form.Hooks.ZoomChanged.push_back([this] { Place(); });
    form.installEventFilter(this);
}

void TStatusLine::ShowStatus(const TStatusWords& words)
{
    Say(words);
    if (words) announcer_.Announce(words());
}

void TStatusLine::Say(const TStatusWords& words)
{
    words_ = words;
    showsReason_ = false;
    Refresh();
}

// Start going off is reported once, with its reason; when it comes on again
// the reason leaves the line. A drag that keeps a body on another is not
// read out at every step: the announcer holds its follow-ups meanwhile.
void TStatusLine::StartChecked()
{
    const QString reason = form_.StartOffReason();
    if (reason == reasonSeen_) return;
    reasonSeen_ = reason;
    if (reason.isEmpty()) {
        if (showsReason_) Say(nullptr);
        return;
    }
    Say([this] { return form_.StartOffReason(); });
    showsReason_ = true;
    if (!announcer_.FollowUpsHeld()) announcer_.Announce(reason);
}

void TStatusLine::Refresh()
{
    const QString message = words_ ? words_() : QString();
    setText(message);
    setAccessibleDescription(message);
    Place();
}

void TStatusLine::Place()
{
    const double zoom = form_.Zoom();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(std::max(1, ZoomedWidth(FontPixels, zoom)));
    setFont(font);
    const int padding = ZoomedWidth(Padding, zoom);
    const int height = QFontMetrics(font).height() + 2 * padding;
    const QRect layout(form_.LayoutOrigin(), TMainWindow::LayoutSizeAt(zoom));
    const int below = form_.height() - (layout.bottom() + 1);
    const int beside = form_.width() - (layout.right() + 1);
    bool room = true;
    if (below >= height) {
        setWordWrap(false);
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setContentsMargins(padding, 0, padding, 0);
        setGeometry(layout.left(), form_.height() - height, form_.width() - layout.left(), height);
    } else if (beside >= NarrowestColumn) {
        setWordWrap(true);
        setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        setContentsMargins(padding, padding, padding, padding);
        setGeometry(layout.right() + 1, layout.top(), beside, layout.height());
    } else {
        room = false;
    }
    setVisible(room && !text().isEmpty());
}

bool TStatusLine::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &form_ && event->type() == QEvent::Resize) Place();
    return QLabel::eventFilter(watched, event);
}

}  // namespace brovantik
