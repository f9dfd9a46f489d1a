// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>

#include "Examples.h"

namespace brovantik {

namespace {

TSceneRecord Spheres(TPolarity left, TPolarity right, TStartOption start)
{
    TSceneRecord s;
    s.LeftKind = ekSphere;
    s.RightKind = ekSphere;
    s.LeftPolarity = left;
    s.RightPolarity = right;
    s.StartOption = start;
    return s;
}

std::vector<TExample> MakeExamples()
{
    std::vector<TExample> examples;
    // The start-up scene: the homogeneous field between the plates.
    examples.push_back({QCoreApplication::translate("Examples", "Plattenkondensator"), TSceneRecord{}});

    TSceneRecord outside;
    outside.StartOption = soLeftOuter;
    examples.push_back({QCoreApplication::translate("Examples", "Plattenkondensator, Feld außen"), outside});

    examples.push_back({QCoreApplication::translate("Examples", "Dipol aus zwei Kugeln"), Spheres(cpPositive, cpNegative, soLeftInner)});
    // With both positive the lines start at the right sphere, as the rules choose.
    examples.push_back({QCoreApplication::translate("Examples", "Zwei gleichnamige Kugeln"), Spheres(cpPositive, cpPositive, soRightInner)});

    TSceneRecord sphereBeforePlate;
    sphereBeforePlate.LeftKind = ekSphere;
    examples.push_back({QCoreApplication::translate("Examples", "Kugel vor Platte"), sphereBeforePlate});

    TSceneRecord offset = sphereBeforePlate;
    offset.LeftY = 120;
    examples.push_back({QCoreApplication::translate("Examples", "Kugel und Platte versetzt"), offset});

    TSceneRecord alone;
    alone.RightPolarity = cpNeutral;
    examples.push_back({QCoreApplication::translate("Examples", "Geladene Platte allein"), alone});

    TSceneRecord unequal = Spheres(cpPositive, cpNegative, soLeftInner);
    unequal.RightUnits = 25;
    examples.push_back({QCoreApplication::translate("Examples", "Dipol mit ungleichen Ladungen"), unequal});

    TSceneRecord equalPlates;
    equalPlates.RightPolarity = cpPositive;
    equalPlates.StartOption = soRightInner;
    examples.push_back({QCoreApplication::translate("Examples", "Zwei gleichnamige Platten"), equalPlates});
    return examples;
}

}  // namespace

const std::vector<TExample>& Examples()
{
    static const std::vector<TExample> examples = MakeExamples();
    return examples;
}

TSceneRecord WithDisplayOf(const TSceneRecord& example, const TSceneRecord& current)
{
    TSceneRecord scene = example;
    scene.GrayScale = current.GrayScale;
    scene.Background = current.Background;
    scene.Equipotentials = current.Equipotentials;
    scene.Arrows = current.Arrows;
    return scene;
}

}  // namespace brovantik
