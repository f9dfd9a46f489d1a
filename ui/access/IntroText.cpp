// SPDX-License-Identifier: GPL-3.0-or-later
#include "IntroText.h"

#include <QCoreApplication>
#include <QStringList>

namespace brovantik {

// Builds the intro in reading order as one string. Each paragraph is passed through
// QCoreApplication::translate under the "IntroText" context, so a loaded translation replaces it
// paragraph by paragraph and the German text serves as the fallback. Headings such as "So entsteht
// ein Bild." become ordinary sentences in the flow. The string is built again on every call;
// NameControls calls it twice, once for the picture and once for the Weiter button.
QString IntroText()
{
    // The formula paragraph spells out the Coulomb sum in words (F equals 1 over 4 pi epsilon zero
    // times the sum of q i q p over the distance cubed times the distance vector), so a screen
    // reader can speak what the picture shows as symbols.
    const QStringList parts = {
        QCoreApplication::translate("IntroText", "Feldlinienbilder elektrostatischer Felder. Wie das Programm die Linien berechnet – und was "
                       "Sie einstellen können."),
        QCoreApplication::translate("IntroText", "So entsteht ein Bild."),
        QCoreApplication::translate("IntroText", "Das Programm berechnet Feldlinienbilder einer geladenen Platte, einer geladenen Kugel und von "
                       "Kombinationen aus beiden. Die Platte wird dabei nicht räumlich gezeigt, sondern als "
                       "zweidimensionaler Querschnitt: Ihre Ladung sitzt auf 400 Punktladungen, die in gleichen "
                       "Abständen auf einer Linie liegen."),
        QCoreApplication::translate("IntroText", "Für ein Bild wird in regelmäßigen Abständen vor dem felderzeugenden Körper eine gedachte "
                       "positive Probeladung angenommen und die Kraft aller Punktladungen auf sie berechnet – die "
                       "Summe aller Coulombkräfte:"),
        QCoreApplication::translate("IntroText", "Formel: Der Kraftvektor F ist gleich 1 durch 4 Pi Epsilon null mal der Summe für i gleich 1 "
                       "bis n von q i mal q p, geteilt durch den Betrag von r p minus r i hoch 3, mal dem Vektor "
                       "r p minus r i."),
        QCoreApplication::translate("IntroText", "Dabei sind q i die Punktladungen der Körper, q p die Probeladung, r p und r i ihre Orte."),
        QCoreApplication::translate("IntroText", "Richtung und Betrag dieser Kraft führen den Zeichenstift zu einem neuen Punkt. Dort wird die "
                       "Kraft erneut berechnet – so lange, bis die Linie auf einen anderen Körper trifft oder den "
                       "Rand des Zeichenblatts erreicht."),
        QCoreApplication::translate("IntroText", "Gut zu wissen."),
        QCoreApplication::translate("IntroText", "Mit den Schiebereglern verändern Sie die Lage der geladenen Körper zueinander."),
        QCoreApplication::translate("IntroText", "Linien lassen sich nur am positiv geladenen Körper starten. Sie verlaufen von Plus nach "
                       "Minus, so wie die Richtung der Feldlinien festgelegt ist."),
        // The intro's paragraphs, one text each, as the picture shows them.
        QCoreApplication::translate("IntroText", "Die Linien können in Graustufen gezeichnet werden, die die Feldstärke sichtbar machen."),
        QCoreApplication::translate("IntroText", "Die Platte ist als Reihe, die Kugel als Ballung in ihrem Mittelpunkt aus je 400 "
                       "Punktladungen modelliert. Die Influenz in realen leitenden Körpern bildet das Modell daher "
                       "nicht nach."),
        QCoreApplication::translate("IntroText", "Die Ladung der Punktladungen lässt sich in vorgegebenen Grenzen verändern."),
    };
    // Every paragraph ends with its own punctuation, so joining them with single spaces reads as
    // continuous sentences. The breaks between paragraphs do not survive into the result.
    return parts.join(QLatin1Char(' '));
}

}  // namespace brovantik
