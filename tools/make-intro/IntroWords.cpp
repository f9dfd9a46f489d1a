// SPDX-License-Identifier: GPL-3.0-or-later
#include "IntroWords.h"

namespace brovantik {

TIntroWords GermanIntroWords()
{
    TIntroWords w;
    w.Title = QStringLiteral("Feldlinienbilder elektrostatischer Felder");
    w.Subtitle = QStringLiteral("Wie das Programm die Linien berechnet \u2013 und was Sie einstellen können");
    w.LeftHeading = QStringLiteral("So entsteht ein Bild");
    // Two paragraphs are drawn before the formula. The second ends with a colon because the
    // formula follows it directly.
    w.BeforeFormula = {
        QStringLiteral("Das Programm berechnet Feldlinienbilder einer geladenen Platte, einer geladenen Kugel "
                       "und von Kombinationen aus beiden. Die Platte wird dabei nicht räumlich gezeigt, sondern "
                       "als zweidimensionaler Querschnitt: Ihre Ladung sitzt auf <b>400\u00a0Punktladungen</b>, die in "
                       "gleichen Abständen auf einer Linie liegen."),
        QStringLiteral("Für ein Bild wird in regelmäßigen Abständen vor dem felderzeugenden Körper eine gedachte "
                       "positive <b>Probeladung</b> angenommen und die Kraft aller Punktladungen auf sie berechnet "
                       "\u2013 die Summe aller Coulombkräfte:"),
    };
    w.AfterFormula =
        QStringLiteral("Richtung und Betrag dieser Kraft führen den Zeichenstift zu einem neuen Punkt. Dort wird "
                       "die Kraft erneut berechnet \u2013 so lange, bis die Linie auf einen anderen Körper trifft "
                       "oder den Rand des Zeichenblatts erreicht.");
    w.PointCharges = QStringLiteral("\u2002Punktladungen der Körper");
    w.TestCharge = QStringLiteral("\u2002Probeladung");
    w.Between = QStringLiteral(", ");
    w.Places = QStringLiteral("\u2002ihre Orte");
    w.RightHeading = QStringLiteral("Gut zu wissen");
    // Five points for the right column. The same points in the same order appear in
    // EnglishIntroWords, so both languages describe the same controls.
    w.Points = {
        QStringLiteral("Mit den <b>Schiebereglern</b> verändern Sie die Lage der geladenen Körper zueinander."),
        QStringLiteral("Linien lassen sich nur am <b>positiv geladenen</b> Körper starten. Sie verlaufen von Plus "
                       "nach Minus, so wie die Richtung der Feldlinien festgelegt ist."),
        QStringLiteral("Die Linien können in <b>Graustufen</b> gezeichnet werden, die die Feldstärke sichtbar "
                       "machen."),
        QStringLiteral("Die Platte ist als Reihe, die Kugel als Ballung in ihrem Mittelpunkt aus je "
                       "<b>400\u00a0Punktladungen</b> modelliert. Die Influenz in realen leitenden Körpern bildet "
                       "das Modell daher nicht nach."),
        QStringLiteral("Die <b>Ladung</b> der Punktladungen lässt sich in vorgegebenen Grenzen verändern."),
    };
    return w;
}

// The English counterpart, with the same fields and the same number of paragraphs and points. Its
// sentences have other lengths, so whether they fit is checked again when PaintIntro lays them
// out.
TIntroWords EnglishIntroWords()
{
    TIntroWords w;
    w.Title = QStringLiteral("Field-line pictures of electrostatic fields");
    w.Subtitle = QStringLiteral("How the program computes the lines \u2013 and what you can set");
    w.LeftHeading = QStringLiteral("How a picture comes about");
    w.BeforeFormula = {
        QStringLiteral("The program computes field-line pictures of a charged plate, a charged sphere and "
                       "combinations of both. The plate is not shown in three dimensions but as a two-dimensional "
                       "cross-section: its charge sits on <b>400\u00a0point charges</b> spaced evenly along a line."),
        QStringLiteral("For a picture, an imagined positive <b>test charge</b> is placed at regular intervals in "
                       "front of the body that makes the field, and the force of all point charges on it is "
                       "computed \u2013 the sum of all Coulomb forces:"),
    };
    w.AfterFormula =
        QStringLiteral("The direction and size of this force lead the pen to a new point. There the force is "
                       "computed again \u2013 until the line meets another body or reaches the edge of the sheet.");
    w.PointCharges = QStringLiteral("\u2002point charges of the bodies");
    w.TestCharge = QStringLiteral("\u2002test charge");
    w.Between = QStringLiteral(", ");
    w.Places = QStringLiteral("\u2002their positions");
    w.RightHeading = QStringLiteral("Good to know");
    w.Points = {
        QStringLiteral("The <b>sliders</b> change where the charged bodies lie relative to each other."),
        QStringLiteral("Lines can only start at the <b>positively charged</b> body. They run from plus to minus, "
                       "as the direction of field lines is defined."),
        QStringLiteral("The lines can be drawn in <b>grey levels</b> that show the field strength."),
        QStringLiteral("The plate is modelled as a row, the sphere as a cluster at its centre, of "
                       "<b>400\u00a0point charges</b> each. The model therefore does not reproduce the induction "
                       "in real conducting bodies."),
        QStringLiteral("The <b>charge</b> of the point charges can be changed within set limits."),
    };
    return w;
}

}  // namespace brovantik
