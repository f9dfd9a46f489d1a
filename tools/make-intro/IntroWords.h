// SPDX-License-Identifier: GPL-3.0-or-later
// The words drawn into the intro picture, one set per language of the
// interface. A paragraph marks bold with <b>…</b>. The spoken intro
// (ui/access/IntroText.cpp) says the same.
#pragma once

#include <QString>
#include <QStringList>

namespace brovantik {

struct TIntroWords {
    QString Title;
    QString Subtitle;
    QString LeftHeading;
    // Before the formula, and the one after it.
    QStringList BeforeFormula;
    QString AfterFormula;
    // The legend under the formula: after q_i, after q_p, between r_p and
    // r_i, after r_i.
    QString PointCharges, TestCharge, Between, Places;
    QString RightHeading;
    QStringList Points;
};

TIntroWords GermanIntroWords();
TIntroWords EnglishIntroWords();

}  // namespace brovantik
