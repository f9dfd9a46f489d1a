// SPDX-License-Identifier: GPL-3.0-or-later
// Start shows that it is off, and says why: grey text instead of black,
// a tooltip with the reason, and the same words for a screen reader.
#include <functional>

#include <QAccessible>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>

#include "FormFixture.h"
#include "InterfaceLanguage.h"

namespace brovantik {
namespace {

// The darkest pixel inside a control: its text on a light face.
int DarkestGrey(QWidget* w)
{
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int darkest = 255;
    // Leave the frame out: only the face with the caption.
    for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y)
        for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

// The lightest pixel inside a control: its text on a dark panel.
int LightestGrey(QWidget* w)
{
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int lightest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() / 3; x < image.width(); ++x) lightest = std::max(lightest, qGray(image.pixel(x, y)));
    return lightest;
}

QString DescriptionOf(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Description) : QString();
}

class StartOffTest : public IntroDismissedTest {};

TEST_F(StartOffTest, OffItsTextIsGreyAndOnItIsBlackAsBefore)
{
    ASSERT_TRUE(form->StartButton->isEnabled());
    const int on = DarkestGrey(form->StartButton);
    EXPECT_LT(on, 40) << "black text while Start is on";
    form->LeftNegativeRadio->click();  // both negative
    ASSERT_FALSE(form->StartButton->isEnabled());
    const int off = DarkestGrey(form->StartButton);
    EXPECT_GT(off, on + 60) << "grey text while Start is off";
    form->LeftPositiveRadio->click();
    EXPECT_EQ(DarkestGrey(form->StartButton), on);
}

// Radio buttons and sliders show it the style's way as well.
TEST_F(StartOffTest, ADisabledRadioButtonHasGreyText)
{
    const int on = LightestGrey(form->GrayScaleOffRadio);
    EXPECT_GT(on, 230) << "white text while enabled";
    form->GrayScaleOffRadio->setEnabled(false);
    EXPECT_LT(LightestGrey(form->GrayScaleOffRadio), on - 20);
    form->GrayScaleOffRadio->setEnabled(true);
    EXPECT_EQ(LightestGrey(form->GrayScaleOffRadio), on);
}

struct TReasonCase {
    const char* Name;
    bool LeftNegative;
    bool Overlap;
    const char* Reason;
};

const TReasonCase ReasonCases[] = {
    {"allowed", false, false, ""},
    {"overlapping", false, true, "Die Elektroden überlappen."},
    {"nothing positive", true, false, "Keine Elektrode ist positiv."},
    {"both", true, true, "Die Elektroden überlappen. Keine Elektrode ist positiv."},
};

TEST_F(StartOffTest, TheTooltipAndTheScreenReaderNameTheReason)
{
    for (const TReasonCase& c : ReasonCases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        if (c.LeftNegative) form->LeftNegativeRadio->click();
        if (c.Overlap) {
            form->LeftXSlider->setValue(195);  // the left plate at x = -5
            form->RightXSlider->setValue(0);    // the right one at x = 0
        }
        const QString reason = QString::fromUtf8(c.Reason);
        EXPECT_EQ(form->StartButton->isEnabled(), reason.isEmpty());
        EXPECT_EQ(form->StartButton->toolTip(), reason);
        EXPECT_EQ(DescriptionOf(form->StartButton), reason.isEmpty() ? QStringLiteral("Feldlinien zeichnen") : reason);
    }
    // Put right again, the reason goes.
    form->LeftXSlider->setValue(100);
    form->LeftPositiveRadio->click();
    EXPECT_TRUE(form->StartButton->isEnabled());
    EXPECT_TRUE(form->StartButton->toolTip().isEmpty());
    EXPECT_EQ(DescriptionOf(form->StartButton), QStringLiteral("Feldlinien zeichnen"));
}

// An overlapping point charge is named with the body it overlaps, in the
// interface's language; the electrodes overlapping each other keep their
// sentence.
struct TOverlapCase {
    const char* Name;
    std::function<void(TMainWindow&)> Setup;
    const char* German;
    const char* English;
};

TEST_F(StartOffTest, TheReasonNamesTheBodiesThatOverlap)
{
    const TOverlapCase cases[] = {
        {"on_the_left_plate", [](TMainWindow& f) { f.AddPointCharge(-95, 0, cpPositive, 50); },
         "Punktladung 1 überlappt die linke Platte.", "Point charge 1 overlaps the left plate."},
        {"second_on_the_right_sphere",
         [](TMainWindow& f) {
             f.SetKind(sdRight, ekSphere);
             f.AddPointCharge(0, 200, cpPositive, 50);
             f.AddPointCharge(100, 10, cpNegative, 50);
         },
         "Punktladung 2 überlappt die rechte Kugel.", "Point charge 2 overlaps the right sphere."},
        {"two_charges",
         [](TMainWindow& f) {
             f.AddPointCharge(0, 0, cpPositive, 50);
             f.AddPointCharge(6, 6, cpNegative, 50);
         },
         "Punktladung 2 überlappt Punktladung 1.", "Point charge 2 overlaps point charge 1."},
        {"on_both_plates_at_once",
         [](TMainWindow& f) {
             f.SetPosition(psLeftX, 195);  // the left plate at x = -5
             f.SetPosition(psRightX, 5);   // the right one at x = 5
             f.AddPointCharge(0, 0, cpPositive, 50);
         },
         "Punktladung 1 überlappt die linke Platte. Punktladung 1 überlappt die rechte Platte.",
         "Point charge 1 overlaps the left plate. Point charge 1 overlaps the right plate."},
        {"electrodes_and_a_charge",
         [](TMainWindow& f) {
             f.SetPosition(psLeftX, 195);
             f.SetPosition(psRightX, 0);
             f.AddPointCharge(0, 250, cpPositive, 50);
             f.AddPointCharge(0, 255, cpPositive, 50);
         },
         "Die Elektroden überlappen. Punktladung 2 überlappt Punktladung 1.",
         "The electrodes overlap. Point charge 2 overlaps point charge 1."},
    };
    for (const TOverlapCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        c.Setup(*form);
        EXPECT_FALSE(form->StartButton->isEnabled());
        EXPECT_EQ(form->StartButton->toolTip(), QString::fromUtf8(c.German));
        EXPECT_EQ(DescriptionOf(form->StartButton), QString::fromUtf8(c.German));
        SetInterfaceLanguage(ilEnglish);
        EXPECT_EQ(form->StartOffReason(), QString::fromUtf8(c.English));
        SetInterfaceLanguage(ilGerman);
    }
}

}  // namespace
}  // namespace brovantik
