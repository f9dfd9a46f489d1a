// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption fits its box in both languages at every zoom step: the
// boxes were laid out for the German words, and English ones are often
// longer. The German layout stays exactly as it is.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "FormFixture.h"
#include "InterfaceLanguage.h"
#include "SettingsStore.h"
#include "ZoomSteps.h"

namespace brovantik {
namespace {

// Where a caption would be cut: its name, its text and by how many pixels.
std::vector<std::string> CutCaptions(const TMainWindow& form)
{
    std::vector<std::string> cut;
    const auto check = [&cut](const QWidget* w, const QString& text, int room) {
        const int need = w->fontMetrics().horizontalAdvance(text);
        if (need > room)
            cut.push_back(w->metaObject()->className() + std::string(" \"") + text.toStdString() + "\" needs " +
                          std::to_string(need) + " of " + std::to_string(room));
    };
    for (const QRadioButton* b : form.findChildren<QRadioButton*>()) {
        if (b->text().isEmpty()) continue;
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        check(b, b->text(), b->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, b).width());
    }
    for (const QLabel* l : form.findChildren<QLabel*>())
        if (!l->text().isEmpty() && !l->wordWrap() && l->textFormat() != Qt::RichText)
            check(l, l->text(), l->contentsRect().width());
    for (const QPushButton* b : form.findChildren<QPushButton*>())
        if (!b->text().isEmpty()) check(b, b->text(), b->contentsRect().width() - 4);
    return cut;
}

// Radio captions of one box whose faces differ: one condensed beside
// another that is not reads as a mistake.
std::vector<std::string> MixedFacesInABox(const TMainWindow& form)
{
    std::vector<std::string> mixed;
    for (const QRadioButton* a : form.findChildren<QRadioButton*>())
        for (const QRadioButton* b : form.findChildren<QRadioButton*>())
            if (a < b && a->parentWidget() == b->parentWidget() && a->font() != b->font())
                mixed.push_back(a->text().toStdString() + " / " + b->text().toStdString());
    return mixed;
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& l : lines) out += "\n  " + l;
    return out;
}

// Each control's place and face, to compare one layout with another.
std::vector<std::string> Layout(const TMainWindow& form)
{
    std::vector<std::string> out;
    for (const QWidget* w : form.findChildren<QWidget*>()) {
        const QRect r = w->geometry();
        out.push_back(w->metaObject()->className() + std::string(" ") + std::to_string(r.x()) + "," +
                      std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" + std::to_string(r.height()) +
                      " " + w->font().toString().toStdString());
    }
    return out;
}

class CaptionFitTest : public FormTest {
protected:
    void TearDown() override
    {
        SetInterfaceLanguage(ilGerman);
        RememberInterfaceLanguage(ProgramSettings(), ilGerman);
        FormTest::TearDown();
    }
};

TEST_F(CaptionFitTest, EveryCaptionFitsItsBoxInBothLanguagesAtEveryZoomStep)
{
    PressWeiter();
    // Both starts shown, each with its two captions.
    form->SetKind(sdLeft, ekPlate);
    form->SetPolarity(sdRight, cpPositive);
    std::vector<std::vector<std::string>> german;
    for (double zoom : ZoomSteps) {
        form->SetZoom(zoom);
        german.push_back(Layout(*form));
        EXPECT_EQ(CutCaptions(*form), std::vector<std::string>{}) << "German at " << zoom << Lines(CutCaptions(*form));
    }
    form->SetZoom(1.0);
    form->EnglishAction->trigger();
    QCoreApplication::processEvents();
    for (double zoom : ZoomSteps) {
        form->SetZoom(zoom);
        const auto cut = CutCaptions(*form);
        EXPECT_TRUE(cut.empty()) << "English at " << zoom << Lines(cut);
        EXPECT_EQ(MixedFacesInABox(*form), std::vector<std::string>{}) << "English at " << zoom;
    }
    // Back in German, every control is where and as it was, at every step;
    // switched at a step, the captions fit at once, and back in German the
    // layout is the step's again.
    form->GermanAction->trigger();
    QCoreApplication::processEvents();
    for (std::size_t i = 0; i < ZoomSteps.size(); ++i) {
        form->SetZoom(ZoomSteps[i]);
        EXPECT_EQ(Layout(*form), german[i]) << "German at " << ZoomSteps[i];
        form->EnglishAction->trigger();
        QCoreApplication::processEvents();
        const auto cut = CutCaptions(*form);
        EXPECT_TRUE(cut.empty()) << "switched to English at " << ZoomSteps[i] << Lines(cut);
        form->GermanAction->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(Layout(*form), german[i]) << "switched back to German at " << ZoomSteps[i];
    }
}

}  // namespace
}  // namespace brovantik
